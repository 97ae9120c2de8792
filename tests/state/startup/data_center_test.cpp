#include "state/startup/data_center.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fresh_run.h"

#include <gtest/gtest.h>

namespace {

using engine::DateTime;
using engine::DateTimeKind;

TEST(DataCenterClockTest, ServerTimeAdvancesByTheTimeSinceBootAsAUtcInstant) {
    support::FakeClock clock;
    clock.offsetSeconds = 9 * 3600;
    const support::FreshRun run;
    EXPECT_FALSE(DataCenter::GetNetworkTime());

    const DateTime server = DateTime::FromCivil({2026, 3, 1, 12, 0, 0, 0}, DateTimeKind::Unspecified);
    DataCenter::SetNetworkTime(server, clock.now);
    clock.Advance(90);
    auto trusted = DataCenter::GetNetworkTime();
    ASSERT_TRUE(trusted);
    EXPECT_EQ(*trusted, (DateTime{server.ticks, DateTimeKind::Utc}.AddSeconds(90)));
    const engine::CivilTime local = engine::ToLocal(*trusted).ToCivil();
    EXPECT_EQ(local.hour, 21) << "local time is for display";
    EXPECT_EQ(local.minute, 1);
    EXPECT_EQ(local.second, 30);

    // A laptop closed for an hour: the monotonic clock stood still, the time did not.
    clock.Suspend(3600);
    trusted = DataCenter::GetNetworkTime();
    ASSERT_TRUE(trusted);
    EXPECT_EQ(engine::SecondsBetween({server.ticks, DateTimeKind::Utc}, *trusted), 3690.0);

    DataCenter::ClearNetworkTime();
    EXPECT_FALSE(DataCenter::IsGotNetwordTime());
}

// Next to a daylight-saving switch the local offset of the answer and of now differ by an hour;
// the trusted time never goes through local time, so it moves by the seconds that passed.
TEST(DataCenterClockTest, AcrossADaylightSavingSwitchTheTrustedTimeMovesByTheSecondsThatPassed) {
    support::FakeClock clock;
    clock.zone = support::NewYorkOffsetSeconds;
    const support::FreshRun run;
    // 01:30 EDT, half an hour before the clocks go back to 01:00 EST.
    clock.now = DateTime::FromCivil({2026, 11, 1, 5, 30, 0, 0}, DateTimeKind::Utc);
    DataCenter::SetNetworkTime(DateTime{clock.now.ticks, DateTimeKind::Unspecified}, clock.now);
    for (const double step : {1800.0, 1800.0, 3600.0, 4 * 3600.0}) {
        const DateTime before = *DataCenter::GetNetworkTime();
        clock.Advance(step);
        const DateTime after = *DataCenter::GetNetworkTime();
        EXPECT_EQ(engine::SecondsBetween(before, after), step);
        EXPECT_EQ(after, clock.now);
    }
}

} // namespace
