/*
 * Splits and joins the kind bits and the 62-bit tick count, working on unsigned values so that bit
 * 63 is not treated as a sign.
 */
#include "backend/records/binary_time.h"

namespace backend::binary_time {
namespace {

constexpr std::uint64_t TicksMask = (std::uint64_t{1} << 62) - 1;
constexpr std::uint64_t UtcBit = std::uint64_t{1} << 62;
constexpr std::uint64_t LocalBit = std::uint64_t{1} << 63;

} // namespace

std::optional<std::int64_t> UtcTicks(std::int64_t binary) {
    const auto bits = static_cast<std::uint64_t>(binary);
    if ((bits & UtcBit) != 0 && (bits & LocalBit) != 0) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(bits & TicksMask);
}

std::int64_t FromUtcTicks(std::int64_t ticks) {
    // Masking first clears bit 63, which together with the UTC bit would make UtcTicks return
    // nothing.
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(ticks) & TicksMask) | UtcBit);
}

} // namespace backend::binary_time
