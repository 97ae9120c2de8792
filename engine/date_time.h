#pragma once

#include <compare>
#include <cstdint>

namespace engine {

// The calendar a date-time is read in. Instants are compared in UTC; local time is for display.
enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

struct CivilTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int tick = 0; // 100 ns units below the second
};

// Ticks of 100 ns since 0001-01-01 00:00:00 in the kind's own calendar.
struct DateTime {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;
    // 9999-12-31 23:59:59.9999999, the last representable instant.
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    static DateTime FromCivil(const CivilTime& civil, DateTimeKind kind);
    static DateTime FromUnixSeconds(double seconds); // UTC
    CivilTime ToCivil() const;
    double ToUnixSeconds() const; // reads the ticks as UTC

    DateTime AddSeconds(double seconds) const;
    DateTime AddTicks(std::int64_t delta) const { return {ticks + delta, kind}; }

    // Same ticks and same kind; use ToUtc on both sides to compare instants.
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

// Conversions between kinds go through the injected clock's local offset.
// Unspecified is read as local time, as a wall-clock value without a zone would be.
DateTime ToUtc(DateTime value);
DateTime ToLocal(DateTime value);

// Seconds from `from` to `to`, both taken as instants (converted to UTC first).
double SecondsBetween(DateTime from, DateTime to);
// Orders two date-times as instants.
std::strong_ordering CompareInstants(DateTime a, DateTime b);

} // namespace engine
