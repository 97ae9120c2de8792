#include "state/startup/data_center.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fresh_run.h"

#include <gtest/gtest.h>

namespace {

TEST(DataCenterClockTest, ServerTimeAdvancesByTheDeviceClockAndReadsLocal) {
    support::FakeClock clock;
    clock.offsetSeconds = 9 * 3600;
    const support::FreshRun run;
    EXPECT_FALSE(DataCenter::GetNetworkTime());

    const engine::DateTime server =
        engine::DateTime::FromCivil({2026, 3, 1, 12, 0, 0, 0}, engine::DateTimeKind::Unspecified);
    DataCenter::SetNetworkTime(server, clock.now);
    clock.Advance(90);
    const auto trusted = DataCenter::GetNetworkTime();
    ASSERT_TRUE(trusted);
    EXPECT_EQ(trusted->kind, engine::DateTimeKind::Local);
    const engine::CivilTime civil = trusted->ToCivil();
    EXPECT_EQ(civil.hour, 21);
    EXPECT_EQ(civil.minute, 1);
    EXPECT_EQ(civil.second, 30);
    EXPECT_EQ(engine::SecondsBetween({server.ticks, engine::DateTimeKind::Utc}, *trusted), 90.0);

    DataCenter::ClearNetworkTime();
    EXPECT_FALSE(DataCenter::IsGotNetwordTime());
}

} // namespace
