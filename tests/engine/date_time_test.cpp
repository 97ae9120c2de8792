#include "engine/clock.h"
#include "engine/date_time.h"
#include "tests/support/fake_clock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DateTimeTest, CivilRoundTripsAcrossCalendarEdges) {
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
    EXPECT_EQ(DateTime::FromCivil({9999, 12, 31, 23, 59, 59, 9'999'999}, DateTimeKind::Utc).ticks,
              DateTime::MaxTicks);
    EXPECT_EQ(DateTime::FromUnixSeconds(0).ToCivil().year, 1970);
}

TEST(DateTimeTest, InstantsCompareInUtcWhateverTheirKind) {
    support::FakeClock clock;
    clock.offsetSeconds = 9 * 3600;
    const DateTime utc = DateTime::FromCivil({2026, 1, 1, 0, 0, 0, 0}, DateTimeKind::Utc);
    const DateTime local = ToLocal(utc);
    EXPECT_EQ(local.kind, DateTimeKind::Local);
    EXPECT_EQ(local.ToCivil().hour, 9);
    EXPECT_EQ(ToUtc(local), utc);
    EXPECT_EQ(SecondsBetween(utc, local), 0.0);
    EXPECT_EQ(CompareInstants(local, utc), std::strong_ordering::equal);
    EXPECT_EQ(SecondsBetween(local, utc.AddSeconds(90)), 90.0);
}

} // namespace
} // namespace engine
