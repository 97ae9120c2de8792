/*
 * Signs the device in to the backend, then fetches the ban list and any prayers granted to the
 * player. Init starts LoginUser after a delay, and a failed sign-in schedules the next attempt.
 * Success raises Enable, which the ranking and the calls here test before they use the backend.
 * AfterCoreDataLoad needs both a loaded game and a finished sign-in, otherwise it does nothing.
 * Completions hand their changes to the saved game over to the main thread.
 */
#include "online/signin/fire_base_settings.h"

#include "engine/preferences.h"
#include "state/models/game_data.h"
#include "state/config/game_settings.h"
#include "state/config/settings.h"
#include "state/startup/data_center.h"
#include "state/util/util.h"

#include <charconv>
#include <limits>

std::atomic<bool> FireBaseSettings::Enable{false};
// Enable is static and would outlast the client that signed in, so the static reset puts it back
// to false.
const engine::RunStaticReset FireBaseSettings::reset_{engine::ResetOrder::Values, [] { Enable = false; }};

namespace {

constexpr const char* NoData = "******データなし。";

// The saved game when it is loaded and not a new one.
GameData* LoadedGame() {
    // The null test has to come before IsNewGame. The pointer is only borrowed from
    // DataCenter::data, so fetch it anew after an asynchronous call instead of keeping it.
    return DataCenter::loaded && DataCenter::data != nullptr && !DataCenter::data->IsNewGame()
               ? DataCenter::data.get()
               : nullptr;
}

} // namespace

FireBaseSettings::FireBaseSettings(online::BackendClient& client, std::string origin,
                                   engine::TimerScheduler& timers)
    : client_(client), origin_(std::move(origin)), timers_(timers) {}

void FireBaseSettings::After(double seconds, std::function<void()> action) {
    timers_.AfterSeconds(lifetime_.View(), seconds, std::move(action));
}

void FireBaseSettings::Init() {
    // Without a sign-in Enable stays false, so the ranking neither posts nor reads.
    if (!Settings::ProductionMode && !Settings::UseNetworkTime) {
        return;
    }
    // The client has no platform dependencies to check: the check passes at once.
    if (!Settings::ProductionMode) {
        Util::DebugLog("FireBase is ready");
    }
    After(SignInDelaySeconds, [this] { LoginUser(); });
}

// Text that does not parse yields a discarded value instead of an exception, and like a missing or
// mistyped field it ends in empty credentials. The origin is part of the key, so each server has
// its own account.
backend::Credentials FireBaseSettings::StoredAccount() const {
    const backend::Json kept = backend::Json::parse(
        engine::GetPreferences().GetString(std::string(AccountKey) + " " + origin_), nullptr, false);
    if (!kept.is_object() || !kept.contains("accountId") || !kept["accountId"].is_string() ||
        !kept.contains("secret") || !kept["secret"].is_string()) {
        return {};
    }
    return {kept["accountId"].get<std::string>(), kept["secret"].get<std::string>()};
}

// The key has to be built just as in StoredAccount, or the next start will not find the account.
void FireBaseSettings::KeepAccount(const backend::Credentials& account) const {
    engine::Preferences& preferences = engine::GetPreferences();
    preferences.SetString(std::string(AccountKey) + " " + origin_,
                          backend::Json{{"accountId", account.accountId}, {"secret", account.secret}}.dump());
    preferences.Save();
}

void FireBaseSettings::LoginUser() {
    const backend::Credentials stored = StoredAccount();
    const backend::AppKey key{GameSettings::FireBaseGuestMail(), GameSettings::FireBaseGuestPassword()};
    client_.SignIn(key, stored, [this, stored, alive = lifetime_.View()](const auto& account) {
        if (account.Ok()) {
            // Raised before the hop to the main thread, because GetBlackList returns early while
            // it is false.
            Enable = true;
            Util::MainThread([this, alive, stored, kept = account.Value()] {
                if (!alive.Alive()) {
                    return;
                }
                // Signing in with the stored account unchanged writes nothing; only a new or
                // different one is saved.
                if (kept != stored) {
                    KeepAccount(kept);
                }
                GetBlackList();
            });
            return;
        }
        // The status names what failed, never the secret.
        Util::ErrorLog("FireBase sign-in failed: " + account.GetStatus().Describe());
        // Attempts go on without a limit, RetrySeconds apart, and each reads the stored account
        // again.
        Util::MainThread([this, alive] {
            if (alive.Alive()) {
                After(RetrySeconds, [this] { LoginUser(); });
            }
        });
    });
}

void FireBaseSettings::GetBlackList() {
    // A list that is already set, even an empty one, is not fetched again for this game. A failed
    // read leaves it unset, so a later call can try once more.
    if (DataCenter::data == nullptr || DataCenter::data->ngChatIds || LoadedGame() == nullptr || !Enable) {
        return;
    }
    client_.Read(BanListPath, [](const backend::Result<backend::Node>& node) {
        if (!node.Ok()) {
            if (!Settings::ProductionMode) {
                Util::DebugLog(NoData);
            }
            return;
        }
        std::vector<std::string> ids;
        if (node.Value().value.is_object()) {
            // Only the keys matter: {"a": true, "b": 0} bans both a and b.
            for (const auto& [id, ignored] : node.Value().value.items()) {
                ids.push_back(id);
            }
        }
        // Captures no this, so it needs no lifetime check, but the game may have gone by now.
        Util::MainThread([ids = std::move(ids)] {
            if (DataCenter::data != nullptr) {
                DataCenter::data->ngChatIds = ids;
            }
        });
    });
}

void FireBaseSettings::AfterCoreDataLoad() {
    GameData* game = LoadedGame();
    // The exchange has to stay last: it raises the flag only when a request really follows. Placed
    // earlier, a return for a missing game would leave it raised and block later calls.
    if (game == nullptr || !Enable || takeInFlight_.exchange(true)) {
        return;
    }
    const std::string userId = *game->GetUserId();
    client_.Take(std::string(GrantsPath) + "/" + userId,
                 [this, userId, alive = lifetime_.View()](const backend::Result<backend::Node>& node) {
                     if (!node.Ok() && !Settings::ProductionMode) {
                         Util::DebugLog(NoData);
                     }
                     // A failed call, an absent node and an unreadable value all end as no grant.
                     const auto prayers =
                         node.Ok() && node.Value().exists ? GrantPrayers(node.Value().value) : std::nullopt;
                     Util::MainThread([this, alive, userId, prayers] {
                         if (!alive.Alive()) {
                             return;
                         }
                         // Lowered whatever the outcome, so the next call can ask again.
                         takeInFlight_ = false;
                         // Paid to the saved game it was taken for, unless another replaced it meanwhile.
                         GameData* current = LoadedGame();
                         if (prayers && current != nullptr && current->GetUserId() == userId) {
                             current->AddPrayer(*prayers);
                         }
                     });
                 });
}

// Accepts whole numbers, as a JSON number or as decimal text, that fit an int. 5 and "-3" are
// read; 2.5, "12a", "+5", " 5" and empty text give nothing.
std::optional<int> FireBaseSettings::GrantPrayers(const backend::Json& value) {
    std::int64_t number = 0;
    // The JSON library counts unsigned numbers as integers too, so they are kept out here and get
    // their bound tested before the conversion. 3000000000 fails that bound, matches no other
    // branch and gives nothing.
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        number = value.get<std::int64_t>();
    } else if (value.is_number_unsigned() && value.get<std::uint64_t>() <= std::numeric_limits<int>::max()) {
        number = static_cast<std::int64_t>(value.get<std::uint64_t>());
    } else if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The end has to be the end of the text, or "12a" would pass as 12.
        if (error != std::errc() || end != text.data() + text.size()) {
            return std::nullopt;
        }
    } else {
        return std::nullopt;
    }
    // Needed for negative numbers and for text: "3000000000" fits the 64-bit value but not an int.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}
