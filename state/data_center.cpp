#include "state/data_center.h"

#include "engine/clock.h"

std::shared_ptr<GameData> DataCenter::data;
bool DataCenter::loaded = false;
std::mutex DataCenter::networkMutex_;
std::optional<engine::DateTime> DataCenter::networkTime_;
engine::DateTime DataCenter::networkDateGetedTime_;

std::optional<engine::DateTime> DataCenter::GetNetworkTime() {
    std::lock_guard lock(networkMutex_);
    if (!networkTime_) {
        return std::nullopt;
    }
    // The server time is a UTC reading; the device clock's advance is measured between UTC instants.
    const engine::DateTime utcNow = engine::UtcNow();
    const std::int64_t advance = engine::ToUtc(utcNow).ticks - engine::ToUtc(networkDateGetedTime_).ticks;
    return engine::ToLocal({networkTime_->ticks + advance, engine::DateTimeKind::Utc});
}

bool DataCenter::IsGotNetwordTime() {
    std::lock_guard lock(networkMutex_);
    return networkTime_.has_value();
}

void DataCenter::SetNetworkTime(std::optional<engine::DateTime> serverTime, engine::DateTime requestedAtUtc) {
    std::lock_guard lock(networkMutex_);
    networkTime_ = serverTime;
    networkDateGetedTime_ = requestedAtUtc;
}

void DataCenter::ClearNetworkTime() {
    std::lock_guard lock(networkMutex_);
    networkTime_.reset();
}
