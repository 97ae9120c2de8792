/*
 * Packs a date-time and its kind into one number and unpacks it again. An unspecified kind sets
 * neither kind bit. Only local times are converted, to UTC on the way in and back on the way out,
 * so only they can need the wrap.
 */
#include "state/persist/binary_date_time.h"

namespace {

constexpr std::uint64_t TicksMask = (std::uint64_t{1} << 62) - 1;
constexpr std::uint64_t UtcBit = std::uint64_t{1} << 62;
constexpr std::uint64_t LocalBit = std::uint64_t{1} << 63;
// A local time just after 0001-01-01 can lie before it in UTC; such ticks are wrapped by this.
constexpr std::int64_t TicksCeiling = std::int64_t{1} << 62;

bool InRange(std::int64_t ticks) {
    return ticks >= 0 && ticks <= engine::DateTime::MaxTicks;
}

} // namespace

std::int64_t BinaryDateTime::ToBinary(engine::DateTime value) {
    switch (value.kind) {
    case engine::DateTimeKind::Utc:
        return static_cast<std::int64_t>((static_cast<std::uint64_t>(value.ticks) & TicksMask) | UtcBit);
    case engine::DateTimeKind::Local: {
        std::int64_t utcTicks = engine::ToUtc(value).ticks;
        if (utcTicks < 0) {
            // One hour before tick 0 becomes 2^62 less an hour of ticks, which fits the 62 bits
            // without a sign.
            utcTicks += TicksCeiling;
        }
        return static_cast<std::int64_t>((static_cast<std::uint64_t>(utcTicks) & TicksMask) | LocalBit);
    }
    case engine::DateTimeKind::Unspecified:
        break;
    }
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(value.ticks) & TicksMask);
}

std::optional<engine::DateTime> BinaryDateTime::FromBinary(std::int64_t binary) {
    const auto bits = static_cast<std::uint64_t>(binary);
    auto ticks = static_cast<std::int64_t>(bits & TicksMask);
    const bool utc = (bits & UtcBit) != 0;
    const bool local = (bits & LocalBit) != 0;
    if (utc && local) {
        return std::nullopt;
    }
    if (local) {
        // A UTC offset is shorter than a day, so a wrapped instant lies in the last day below the
        // ceiling.
        if (ticks > TicksCeiling - engine::DateTime::TicksPerDay) {
            ticks -= TicksCeiling; // a wrapped instant before 0001-01-01 UTC
        }
        const engine::DateTime value = engine::ToLocal({ticks, engine::DateTimeKind::Utc});
        // Checked only after the conversion, because a UTC instant below zero can still be a valid
        // local time.
        return InRange(value.ticks) ? std::optional(value) : std::nullopt;
    }
    // The mask has already removed any sign, so only ticks above MaxTicks fail here.
    if (!InRange(ticks)) {
        return std::nullopt;
    }
    return engine::DateTime{ticks, utc ? engine::DateTimeKind::Utc : engine::DateTimeKind::Unspecified};
}
