/*
 * Keeps a trusted UTC time as a pair: the time server's answer and the boot-clock reading of its
 * request. LoadNetworkDate starts a request, GetNetworkDate takes the answer or plans a retry, and
 * GetNetworkTime adds the boot time elapsed since the stamp. The time and its stamps are shared
 * under networkMutex_. No request starts before SetScheduler has supplied a timer.
 */
#include "engine/clock.h"
#include "platform/network_status.h"
#include "platform/settings_file.h"
#include "state/rules/settings.h"
#include "state/startup/data_center.h"
#include "state/util/util.h"

#include <cmath>

std::unique_ptr<NTP> DataCenter::ntp_;
NTP::Scheduler DataCenter::scheduler_;
std::function<bool()> DataCenter::connectionCheck_;
std::mutex DataCenter::networkMutex_;
std::optional<engine::DateTime> DataCenter::networkTime_;
engine::DateTime DataCenter::networkDateGetedTime_;
double DataCenter::networkDateGetedBoot_ = 0;
// Here rather than beside the saved game: every use of the data center links this file.
const engine::RunStaticReset DataCenter::reset_{engine::ResetOrder::Holders, [] {
                                                    Reset();
                                                    scheduler_ = {};
                                                    connectionCheck_ = {};
                                                }};

namespace {

constexpr std::string_view TimeServersKey = "timeServers";

bool UsesNetworkTime() {
    return Settings::ProductionMode || Settings::UseNetworkTime;
}

} // namespace

std::optional<engine::DateTime> DataCenter::GetNetworkTime() {
    // In this mode the device clock answers directly, so the result is never empty and no request
    // is made.
    if (!UsesNetworkTime()) {
        return engine::UtcNow();
    }
    std::optional<engine::DateTime> serverTime;
    double stamp = 0;
    {
        // One lock copies both values so that they belong to the same answer. It must end before
        // LoadNetworkDate below, which locks the same non-recursive mutex.
        std::lock_guard lock(networkMutex_);
        serverTime = networkTime_;
        stamp = networkDateGetedBoot_;
    }
    if (!serverTime) {
        // An installed check replaces the platform's. This call returns empty even if it starts a
        // request, so callers have to ask again later.
        if (connectionCheck_ ? connectionCheck_() : platform::HasNetworkConnection()) {
            LoadNetworkDate();
        }
        return std::nullopt;
    }
    // Measured on the clock since boot: a device clock set meanwhile moves nothing, and a suspend
    // counts as the time it lasted.
    const double elapsed = engine::GetClock().BootSeconds() - stamp;
    // Rounded to the nearest tick: 1.5 elapsed seconds add 1.5 times TicksPerSecond.
    const auto advance = static_cast<std::int64_t>(
        std::llround(elapsed * static_cast<double>(engine::DateTime::TicksPerSecond)));
    return engine::DateTime{serverTime->ticks + advance, engine::DateTimeKind::Utc};
}

bool DataCenter::IsGotNetwordTime() {
    std::lock_guard lock(networkMutex_);
    return networkTime_.has_value();
}

void DataCenter::LoadNetworkDate() {
    if (!scheduler_) {
        return;
    }
    if (ntp_ == nullptr) {
        // The client gets a call to Schedule rather than a copy of scheduler_, so it follows a
        // scheduler that is replaced or removed later.
        ntp_ = std::make_unique<NTP>(
            TimeServers(),
            [](double seconds, std::function<void()> action) { Schedule(seconds, std::move(action)); },
            [] { return IsGotNetwordTime(); }, &Util::DebugLog);
    }
    // When the client declines to start, the current time and its stamps stay as they are; only a
    // started request clears them.
    if (!ntp_->GetNetworkTime(&DataCenter::GetNetworkDate)) {
        return;
    }
    std::lock_guard lock(networkMutex_);
    networkTime_.reset();
    networkDateGetedTime_ = engine::UtcNow();
    networkDateGetedBoot_ = engine::GetClock().BootSeconds();
}

void DataCenter::GetNetworkDate(std::optional<engine::DateTime> networkTime) {
    if (networkTime) {
        std::lock_guard lock(networkMutex_);
        networkTime_ = networkTime;
        return;
    }
    // A failed request needs no retry once a time is there or while the device clock is in use.
    if (IsGotNetwordTime() || !UsesNetworkTime()) {
        return;
    }
    // The retry would drop a time that another request brought meanwhile (a stopped request fails
    // after the resume asked again): it asks only while the clock is still empty.
    Util::MainThread([] {
        Schedule(NTP::GotDateTimeLoadTiming, [] {
            if (!IsGotNetwordTime()) {
                LoadNetworkDate();
            }
        });
    });
}

// Moves the boot stamp back to the moment of the request. If the request was made 2 seconds ago
// and the boot clock reads 100, the stamp becomes 98, and GetNetworkTime at once returns
// serverTime plus 2 seconds. An empty serverTime clears the time.
void DataCenter::SetNetworkTime(std::optional<engine::DateTime> serverTime, engine::DateTime requestedAtUtc) {
    const engine::Clock& clock = engine::GetClock();
    const double sinceRequest = engine::SecondsBetween(requestedAtUtc, clock.UtcNow());
    std::lock_guard lock(networkMutex_);
    networkTime_ = serverTime;
    networkDateGetedTime_ = requestedAtUtc;
    networkDateGetedBoot_ = clock.BootSeconds() - sinceRequest;
}

void DataCenter::ClearNetworkTime() {
    std::lock_guard lock(networkMutex_);
    networkTime_.reset();
}

void DataCenter::SetScheduler(NTP::Scheduler scheduler) {
    scheduler_ = std::move(scheduler);
}

void DataCenter::SetConnectionCheck(std::function<bool()> check) {
    connectionCheck_ = std::move(check);
}

std::vector<std::string> DataCenter::TimeServers() {
    return platform::SettingsFile::GetStringList(
        TimeServersKey, std::vector<std::string>(NTP::DefaultURLs.begin(), NTP::DefaultURLs.end()));
}

std::optional<std::string> DataCenter::CheckTimeServers() {
    return platform::SettingsFile::CheckStringList(
        TimeServersKey, "a list of \"host\", \"host:port\" or \"[IPv6]:port\" texts", &NTP::IsServerAddress);
}

// Without a scheduler the action is dropped, which also ends a chain of retries.
void DataCenter::Schedule(double seconds, std::function<void()> action) {
    if (scheduler_) {
        scheduler_(seconds, std::move(action));
    }
}
