/*
 * Converts 100 ns ticks to and from calendar fields and Unix seconds, and moves values between UTC
 * and local time. Calendar work goes through a day count from 0001-01-01, while zone work takes
 * its offset from the installed clock. Comparisons and differences bring both sides to UTC first.
 */
#include "engine/date_time.h"

#include "engine/clock.h"

#include <cmath>

namespace engine {
namespace {

// Days from 0001-01-01 in the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from March, which puts the leap day last; January and February therefore
    // belong to the year before.
    y -= m <= 2 ? 1 : 0;
    // Division truncates toward zero, so a negative year is shifted first to land in the era
    // below.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // The month term gives the days before a month counted from March: April is 1, and (153 + 2) /
    // 5 = 31.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    constexpr std::int64_t DaysFrom0000_03_01To0001_01_01 = 306;
    return era * 146097 + doe - DaysFrom0000_03_01To0001_01_01;
}

// Undoes DaysFromCivil, starting by moving the count back to 0000-03-01.
void CivilFromDays(std::int64_t days, int& y, int& m, int& d) {
    days += 306;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t doe = days - era * 146097;
    // Takes the leap days out of the day of the era, so that dividing by 365 gives the year.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Months still count from March here: 0 is March, and 10 becomes January of the next calendar
    // year.
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
}

// The 719,162 days from 0001-01-01 to 1970-01-01, in ticks.
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

std::int64_t OffsetTicks(DateTime utcInstant) {
    return static_cast<std::int64_t>(GetClock().LocalOffsetSeconds(utcInstant)) * DateTime::TicksPerSecond;
}

} // namespace

DateTime DateTime::FromCivil(const CivilTime& c, DateTimeKind kind) {
    const std::int64_t days = DaysFromCivil(c.year, c.month, c.day);
    const std::int64_t seconds = static_cast<std::int64_t>(c.hour) * 3600 + c.minute * 60 + c.second;
    return {days * TicksPerDay + seconds * TicksPerSecond + c.tick, kind};
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return {UnixEpochTicks + static_cast<std::int64_t>(std::llround(seconds * TicksPerSecond)),
            DateTimeKind::Utc};
}

CivilTime DateTime::ToCivil() const {
    CivilTime c;
    const std::int64_t days = ticks / TicksPerDay;
    std::int64_t rest = ticks % TicksPerDay;
    CivilFromDays(days, c.year, c.month, c.day);
    c.tick = static_cast<int>(rest % TicksPerSecond);
    rest /= TicksPerSecond;
    c.second = static_cast<int>(rest % 60);
    c.minute = static_cast<int>(rest / 60 % 60);
    c.hour = static_cast<int>(rest / 3600);
    return c;
}

double DateTime::ToUnixSeconds() const {
    return static_cast<double>(ticks - UnixEpochTicks) / TicksPerSecond;
}

DateTime DateTime::AddSeconds(double seconds) const {
    return AddTicks(static_cast<std::int64_t>(std::llround(seconds * TicksPerSecond)));
}

DateTime ToUtc(DateTime value) {
    if (value.kind == DateTimeKind::Utc) {
        return value;
    }
    // The offset belongs to the instant, which is what is sought: a first guess from the wall-clock
    // value read as UTC, then the offset at that guess. Right on both sides of a daylight-saving
    // switch; a repeated hour reads as its first pass, a skipped one as the offset before it.
    const std::int64_t guess = value.ticks - OffsetTicks({value.ticks, DateTimeKind::Utc});
    // Say the offset goes from +1 h to +2 h at 01:00 UTC. Wall clock 01:30 first reads +2 h,
    // giving a guess of 23:30 the day before; the offset there is +1 h, so the result is 00:30
    // UTC.
    return {value.ticks - OffsetTicks({guess, DateTimeKind::Utc}), DateTimeKind::Utc};
}

DateTime ToLocal(DateTime value) {
    if (value.kind == DateTimeKind::Local) {
        return value;
    }
    const DateTime utc = ToUtc(value);
    return {utc.ticks + OffsetTicks(utc), DateTimeKind::Local};
}

double SecondsBetween(DateTime from, DateTime to) {
    // Subtracting whole ticks before dividing keeps a short span between late dates exact to the
    // tick.
    return static_cast<double>(ToUtc(to).ticks - ToUtc(from).ticks) / DateTime::TicksPerSecond;
}

std::strong_ordering CompareInstants(DateTime a, DateTime b) {
    return ToUtc(a).ticks <=> ToUtc(b).ticks;
}

} // namespace engine
