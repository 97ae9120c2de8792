#include "tests/support/fake_clock.h"

namespace support {
namespace {

using engine::DateTime;

constexpr int Hour = 3600;

// Midnight (UTC) of the n-th Sunday of the month.
DateTime NthSunday(int year, int month, int n) {
    const DateTime first = DateTime::FromCivil({year, month, 1, 0, 0, 0, 0}, engine::DateTimeKind::Utc);
    // Day 0, 0001-01-01, was a Monday.
    const auto weekday = static_cast<int>(first.ticks / DateTime::TicksPerDay % 7);
    const int daysToSunday = (6 - weekday + 7) % 7;
    return first.AddTicks(static_cast<std::int64_t>(daysToSunday + 7 * (n - 1)) * DateTime::TicksPerDay);
}

} // namespace

int NewYorkOffsetSeconds(DateTime utcInstant) {
    const int year = utcInstant.ToCivil().year;
    // Both switches happen at 02:00 local time, read on the clock before the switch.
    const DateTime summerStarts = NthSunday(year, 3, 2).AddSeconds(2 * Hour + 5 * Hour);
    const DateTime summerEnds = NthSunday(year, 11, 1).AddSeconds(2 * Hour + 4 * Hour);
    const bool summer = utcInstant.ticks >= summerStarts.ticks && utcInstant.ticks < summerEnds.ticks;
    return summer ? -4 * Hour : -5 * Hour;
}

void TimeZoneCase::ApplyTo(FakeClock& clock) const {
    clock.offsetSeconds = offsetSeconds;
    clock.zone = rule;
    clock.now = start;
}

std::vector<TimeZoneCase> TimeZoneCases() {
    const DateTime newYear = DateTime::FromCivil({2026, 1, 1, 0, 0, 0, 0}, engine::DateTimeKind::Utc);
    // 01:30 local, half an hour before 02:00 turns into 03:00 (March) or back into 01:00 (November).
    const DateTime beforeSpring = DateTime::FromCivil({2026, 3, 8, 6, 30, 0, 0}, engine::DateTimeKind::Utc);
    const DateTime beforeAutumn = DateTime::FromCivil({2026, 11, 1, 5, 30, 0, 0}, engine::DateTimeKind::Utc);
    return {
        {"Utc", 0, {}, newYear},
        {"Tokyo", 9 * Hour, {}, newYear},
        {"FixedMinusFive", -5 * Hour, {}, newYear},
        {"NewYorkSpringForward", 0, NewYorkOffsetSeconds, beforeSpring},
        {"NewYorkFallBack", 0, NewYorkOffsetSeconds, beforeAutumn},
    };
}

} // namespace support
