#pragma once

#include "engine/lifetime.h"
#include "engine/run_statics.h"
#include "engine/timer_scheduler.h"
#include "online/client/backend_client.h"
#include "state/services/backend_port.h"

#include <atomic>
#include <string>

// The backend sign-in: after the saved game loaded it signs in (2 s later, then every 60 s until it
// succeeds), reads the operator's ban list once into GameData::ngChatIds, and on the title's tap
// collects the player's operator prayer grant. Every online feature tests Enable first.
// Main thread, except the client's completions, which set Enable and hand the rest over through
// Util::MainThread.
class FireBaseSettings final : public services::BackendPort {
public:
    // Set once a sign-in succeeded, on the client's worker thread; never cleared in a run.
    static std::atomic<bool> Enable;

    static constexpr double SignInDelaySeconds = 2;
    static constexpr double RetrySeconds = 60;
    // The account of each backend home is kept in the preferences under this key and the home's name.
    static constexpr const char* AccountKey = "BackendAccount";
    static constexpr const char* BanListPath = "NgID";
    static constexpr const char* GrantsPath = "AddPrayer";

    // Signs in to the client's backend (origin names it); the delays run on the timers.
    FireBaseSettings(online::BackendClient& client, std::string origin, engine::TimerScheduler& timers);

    // The dependency check (none here: it passes), then the sign-in after 2 s.
    void Init() override;
    // Collects a pending operator prayer grant, one take at a time.
    void AfterCoreDataLoad() override;
    // One sign-in attempt; a failure tries again 60 s later.
    void LoginUser();
    void AfterLoad() { LoginUser(); }
    // Reads the ban list once, when signed in with a loaded saved game.
    void GetBlackList();

    // A grant's value as a number of prayers: a whole number in the 32-bit range, as a number or a
    // decimal text; nothing for anything else.
    static std::optional<int> GrantPrayers(const backend::Json& value);

private:
    void After(double seconds, std::function<void()> action);
    backend::Credentials StoredAccount() const;
    void KeepAccount(const backend::Credentials& account) const;

    online::BackendClient& client_;
    const std::string origin_;
    engine::TimerScheduler& timers_;
    engine::Lifetime lifetime_;
    std::atomic<bool> takeInFlight_{false};
    static const engine::RunStaticReset reset_;
};
