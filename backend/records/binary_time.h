#pragma once

#include <cstdint>
#include <optional>

namespace backend {

// The 64-bit date-time of the records: ticks of 100 ns since 0001-01-01 UTC in bits 0-61, bit 62
// set for a UTC reading, bit 63 for a local one (the instant is stored in UTC either way).
namespace binary_time {

constexpr std::int64_t TicksPerSecond = 10'000'000;
// 1970-01-01 in ticks.
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

// The UTC ticks of a stored value; nothing when both kind bits are set.
std::optional<std::int64_t> UtcTicks(std::int64_t binary);
// A UTC reading of the ticks.
std::int64_t FromUtcTicks(std::int64_t ticks);

} // namespace binary_time
} // namespace backend
