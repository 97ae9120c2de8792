/*
 * Feeds hand-picked frame times to the frame statistics and checks the percentiles, the worst
 * frame and the printed report. The times go straight into Record, so the fake clock is never
 * advanced here. The report counts frames from 1 and gives a line to each scene name that differs
 * from the one before.
 */
#include "app/frame_stats.h"
#include "tests/support/fake_clock.h"

#include <gtest/gtest.h>
#include <sstream>

namespace app {
namespace {

TEST(FrameStatsTest, PercentilesHoldToOnePercentAndTheWorstFrameIsExact) {
    support::FakeClock clock;
    FrameStats stats(clock);
    for (int i = 0; i < 989; ++i) {
        stats.Record(0.001, "MainScene");
    }
    for (int i = 0; i < 10; ++i) {
        stats.Record(0.040, "MainScene");
    }
    stats.Record(0.0801, "MainScene");
    EXPECT_NEAR(stats.Percentile(0.5), 0.001, 0.00001);
    // Of the 1000 sorted frames, the 989th is the last of 1 ms and the 990th the first of 40 ms,
    // so 0.989 and 0.99 fall on either side of the jump.
    EXPECT_NEAR(stats.Percentile(0.989), 0.001, 0.00001);
    EXPECT_NEAR(stats.Percentile(0.99), 0.040, 0.0004);
    EXPECT_DOUBLE_EQ(stats.Percentile(1), 0.0801);
}

TEST(FrameStatsTest, EachSceneChangeReportsItsSlowestFrameOfTheLoadAndTheFourAfter) {
    support::FakeClock clock;
    FrameStats stats(clock);
    // The splash loads on frame 1; its fifth frame after is no longer part of the change.
    for (const double seconds : {0.005, 0.003, 0.002, 0.001, 0.001, 0.050}) {
        stats.Record(seconds, "SplashScene");
    }
    // The title loads on frame 7 and its music comes a frame later.
    for (const double seconds : {0.002, 0.030, 0.001}) {
        stats.Record(seconds, "TitleScene");
    }
    std::ostringstream report;
    stats.Report(report);
    // Sorted, the nine times are 1, 1, 1, 2, 2, 3, 5, 30 and 50 ms, so the fifth gives p50. Frame
    // 6 is the worst overall yet lies outside the splash's frames 1 to 5.
    EXPECT_EQ(report.str(), "frames: 9, p50 2.00 ms, p99 50.00 ms, worst 50.00 ms (frame 6, SplashScene)\n"
                            "scene change to SplashScene: slowest frame 5.00 ms (frame 1)\n"
                            "scene change to TitleScene: slowest frame 30.00 ms (frame 8)\n");
}

TEST(FrameStatsTest, ARunOfNoFramesSaysSo) {
    support::FakeClock clock;
    std::ostringstream report;
    FrameStats(clock).Report(report);
    EXPECT_EQ(report.str(), "frames: 0\n");
}

} // namespace
} // namespace app
