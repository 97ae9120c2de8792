/*
 * Converts between calendar fields, tick counts, UTC and local time, and checks that values
 * survive the way there and back. The conversions to and from local time read their offset from
 * the fake clock, which is not passed to them: a test creates it first and sets either a fixed
 * offset or a zone function before converting.
 */
#include "engine/clock.h"
#include "engine/date_time.h"
#include "tests/support/fake_clock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DateTimeTest, CivilRoundTripsAcrossCalendarEdges) {
    // The first and last moments of the range, the Unix epoch, a leap day in a century year and
    // the end of a leap year. A tick is a ten-millionth of a second, so 9'999'999 is the last one
    // before the next second.
    const CivilTime cases[] = {
        {1, 1, 1, 0, 0, 0, 0},
        {1970, 1, 1, 0, 0, 0, 0},
        {2000, 2, 29, 23, 59, 59, 9'999'999},
        {2024, 12, 31, 12, 30, 5, 0},
        {9999, 12, 31, 23, 59, 59, 9'999'999},
    };
    for (const auto& civil : cases) {
        const DateTime value = DateTime::FromCivil(civil, DateTimeKind::Utc);
        const CivilTime back = value.ToCivil();
        EXPECT_EQ(back.year, civil.year);
        EXPECT_EQ(back.month, civil.month);
        EXPECT_EQ(back.day, civil.day);
        EXPECT_EQ(back.hour, civil.hour);
        EXPECT_EQ(back.minute, civil.minute);
        EXPECT_EQ(back.second, civil.second);
        EXPECT_EQ(back.tick, civil.tick);
    }
    // The last civil time must land on MaxTicks exactly, with no tick beyond it.
    EXPECT_EQ(DateTime::FromCivil({9999, 12, 31, 23, 59, 59, 9'999'999}, DateTimeKind::Utc).ticks,
              DateTime::MaxTicks);
    EXPECT_EQ(DateTime::FromUnixSeconds(0).ToCivil().year, 1970);
}

TEST(DateTimeTest, InstantsCompareInUtcWhateverTheirKind) {
    support::FakeClock clock;
    clock.offsetSeconds = 9 * 3600;
    // Midnight UTC is 09:00 local at the offset of 9 hours; the two differ in their fields yet
    // name one instant.
    const DateTime utc = DateTime::FromCivil({2026, 1, 1, 0, 0, 0, 0}, DateTimeKind::Utc);
    const DateTime local = ToLocal(utc);
    EXPECT_EQ(local.kind, DateTimeKind::Local);
    EXPECT_EQ(local.ToCivil().hour, 9);
    EXPECT_EQ(ToUtc(local), utc);
    EXPECT_EQ(SecondsBetween(utc, local), 0.0);
    EXPECT_EQ(CompareInstants(local, utc), std::strong_ordering::equal);
    // The operands are of different kinds, so plain subtraction of their fields would be 9 hours
    // out.
    EXPECT_EQ(SecondsBetween(local, utc.AddSeconds(90)), 90.0);
}

// Local times on both sides of New York's switches read back as the instants they were taken at;
// only the hour that repeats when the clocks go back is ambiguous, and reads as its first pass.
TEST(DateTimeTest, LocalTimesNextToADaylightSavingSwitchReadAsTheirInstants) {
    support::FakeClock clock;
    clock.zone = support::NewYorkOffsetSeconds;
    struct Row {
        CivilTime local;
        CivilTime utc;
    };
    // In March 01:59 is followed by 03:00, one minute later in UTC (06:59, 07:00), as the offset
    // goes from -5 to -4 hours. In November 01:30 occurs at 05:30 and again at 06:30 UTC; the
    // table holds the first, since the second could not survive the way back.
    const Row rows[] = {
        {{2026, 3, 8, 1, 59, 0, 0}, {2026, 3, 8, 6, 59, 0, 0}},
        {{2026, 3, 8, 3, 0, 0, 0}, {2026, 3, 8, 7, 0, 0, 0}},
        {{2026, 3, 8, 6, 30, 0, 0}, {2026, 3, 8, 10, 30, 0, 0}},
        {{2026, 11, 1, 0, 59, 0, 0}, {2026, 11, 1, 4, 59, 0, 0}},
        {{2026, 11, 1, 1, 30, 0, 0}, {2026, 11, 1, 5, 30, 0, 0}},
        {{2026, 11, 1, 2, 0, 0, 0}, {2026, 11, 1, 7, 0, 0, 0}},
        {{2026, 11, 1, 4, 59, 0, 0}, {2026, 11, 1, 9, 59, 0, 0}},
    };
    for (const Row& row : rows) {
        const DateTime local = DateTime::FromCivil(row.local, DateTimeKind::Local);
        const DateTime utc = DateTime::FromCivil(row.utc, DateTimeKind::Utc);
        EXPECT_EQ(ToUtc(local), utc) << row.local.month << "/" << row.local.day << " " << row.local.hour;
        EXPECT_EQ(ToLocal(utc), local) << row.utc.month << "/" << row.utc.day << " " << row.utc.hour;
    }
}

} // namespace
} // namespace engine
