/*
 * Keeps a network time with the boot-clock reading that belongs to it and derives the present time
 * from the two. While no time is stored, GetNetworkTime may start a request through the NTP
 * client; the reply comes to GetNetworkDate, which stores it or plans a retry. SetNetworkTime
 * stores a time from the caller instead. networkMutex_ guards the time and its stamps, and no
 * request starts before SetScheduler has supplied a scheduler.
 */
#include "state/util/network_clock.h"

#include "engine/clock.h"
#include "platform/network_status.h"
#include "platform/settings_file.h"
#include "state/config/settings.h"
#include "state/util/util.h"

#include <cmath>

std::unique_ptr<NTP> NetworkClock::ntp_;
NTP::Scheduler NetworkClock::scheduler_;
std::function<bool()> NetworkClock::connectionCheck_;
std::optional<double> NetworkClock::connectionCheckedAt_;
std::mutex NetworkClock::networkMutex_;
std::optional<engine::DateTime> NetworkClock::networkTime_;
engine::DateTime NetworkClock::networkDateGetedTime_;
double NetworkClock::networkDateGetedBoot_ = 0;
const engine::RunStaticReset NetworkClock::reset_{engine::ResetOrder::Holders, [] {
                                                      DropTimeClient();
                                                      scheduler_ = {};
                                                      connectionCheck_ = {};
                                                      connectionCheckedAt_.reset();
                                                  }};

namespace {

constexpr std::string_view TimeServersKey = "timeServers";

// When this is false, GetNetworkTime answers with the engine's UTC time and starts no request.
bool UsesNetworkTime() {
    return Settings::ProductionMode || Settings::UseNetworkTime;
}

} // namespace

std::optional<engine::DateTime> NetworkClock::GetNetworkTime() {
    if (!UsesNetworkTime()) {
        return engine::UtcNow();
    }
    std::optional<engine::DateTime> serverTime;
    double stamp = 0;
    {
        // Time and stamp are copied under one lock so that they belong together. The lock ends
        // before LoadNetworkDate, which takes the same non-recursive mutex and would otherwise
        // deadlock.
        std::lock_guard lock(networkMutex_);
        serverTime = networkTime_;
        stamp = networkDateGetedBoot_;
    }
    if (!serverTime) {
        if (TimeRequestDue()) {
            LoadNetworkDate();
        }
        return std::nullopt;
    }
    // Measured on the clock since boot: a device clock set meanwhile moves nothing, and a suspend
    // counts as the time it lasted.
    const double elapsed = engine::GetClock().BootSeconds() - stamp;
    // With a stamp of 100 and a boot reading of 102.5, 2.5 seconds' worth of ticks is added,
    // rounded to a whole tick.
    const auto advance = static_cast<std::int64_t>(
        std::llround(elapsed * static_cast<double>(engine::DateTime::TicksPerSecond)));
    return engine::DateTime{serverTime->ticks + advance, engine::DateTimeKind::Utc};
}

bool NetworkClock::TimeRequestDue() {
    if (!scheduler_ || (ntp_ != nullptr && !ntp_->RequestDue())) {
        return false;
    }
    const double now = engine::GetClock().MonotonicSeconds();
    if (connectionCheckedAt_ && now - *connectionCheckedAt_ < ConnectionCheckSeconds) {
        return false;
    }
    // Noted before the check runs, so a failed check also waits ConnectionCheckSeconds before the
    // next one.
    connectionCheckedAt_ = now;
    return connectionCheck_ ? connectionCheck_() : platform::HasNetworkConnection();
}

bool NetworkClock::IsGotNetwordTime() {
    std::lock_guard lock(networkMutex_);
    return networkTime_.has_value();
}

void NetworkClock::LoadNetworkDate() {
    if (!scheduler_) {
        return;
    }
    if (ntp_ == nullptr) {
        // The server list is read only here, so a changed setting takes effect once the client has
        // been dropped and built anew.
        ntp_ = std::make_unique<NTP>(
            TimeServers(),
            [](double seconds, std::function<void()> action) { Schedule(seconds, std::move(action)); },
            [] { return IsGotNetwordTime(); }, &Util::DebugLog);
    }
    // On false, the stored time and its stamps stay as they are.
    if (!ntp_->GetNetworkTime(&NetworkClock::GetNetworkDate)) {
        return;
    }
    std::lock_guard lock(networkMutex_);
    // From here GetNetworkTime gives nullopt until a time is stored. The stamps mark the request,
    // not the reply, so the time spent waiting counts as elapsed.
    networkTime_.reset();
    networkDateGetedTime_ = engine::UtcNow();
    networkDateGetedBoot_ = engine::GetClock().BootSeconds();
}

void NetworkClock::GetNetworkDate(std::optional<engine::DateTime> networkTime) {
    if (networkTime) {
        std::lock_guard lock(networkMutex_);
        // The stamps are left alone; LoadNetworkDate sets them for the request.
        networkTime_ = networkTime;
        return;
    }
    if (IsGotNetwordTime() || !UsesNetworkTime()) {
        return;
    }
    // The retry would drop a time that another request brought meanwhile (a stopped request fails
    // after the resume asked again): it asks only while the clock is still empty.
    Util::MainThread([] {
        // Scheduled from the main thread, whichever thread delivered the failure.
        Schedule(NTP::GotDateTimeLoadTiming, [] {
            if (!IsGotNetwordTime()) {
                LoadNetworkDate();
            }
        });
    });
}

void NetworkClock::SetNetworkTime(std::optional<engine::DateTime> serverTime,
                                  engine::DateTime requestedAtUtc) {
    const engine::Clock& clock = engine::GetClock();
    const double sinceRequest = engine::SecondsBetween(requestedAtUtc, clock.UtcNow());
    std::lock_guard lock(networkMutex_);
    networkTime_ = serverTime;
    networkDateGetedTime_ = requestedAtUtc;
    // Moves the stamp back to the moment of the request: with a boot reading of 500 and a request
    // 2 seconds ago it becomes 498, so GetNetworkTime at once gives serverTime plus 2 seconds. An
    // empty serverTime clears the stored time.
    networkDateGetedBoot_ = clock.BootSeconds() - sinceRequest;
}

void NetworkClock::ClearNetworkTime() {
    std::lock_guard lock(networkMutex_);
    networkTime_.reset();
}

void NetworkClock::StopNetworkTime() {
    ClearNetworkTime();
    if (ntp_ != nullptr) {
        // The client is kept for the next LoadNetworkDate; DropTimeClient destroys it.
        ntp_->Stop();
    }
}

void NetworkClock::DropTimeClient() {
    ntp_.reset();
    ClearNetworkTime();
}

void NetworkClock::SetScheduler(NTP::Scheduler scheduler) {
    scheduler_ = std::move(scheduler);
}

// An empty check makes TimeRequestDue ask the platform instead.
void NetworkClock::SetConnectionCheck(std::function<bool()> check) {
    connectionCheck_ = std::move(check);
}

std::vector<std::string> NetworkClock::TimeServers() {
    return platform::SettingsFile::GetStringList(
        TimeServersKey, std::vector<std::string>(NTP::DefaultURLs.begin(), NTP::DefaultURLs.end()));
}

std::optional<std::string> NetworkClock::CheckTimeServers() {
    return platform::SettingsFile::CheckStringList(
        TimeServersKey, "a list of \"host\", \"host:port\" or \"[IPv6]:port\" texts", &NTP::IsServerAddress);
}

// Without a scheduler the action is dropped and never runs.
void NetworkClock::Schedule(double seconds, std::function<void()> action) {
    if (scheduler_) {
        scheduler_(seconds, std::move(action));
    }
}
