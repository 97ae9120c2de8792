/*
 * Drives FramePacer with a fake clock and a sleep callback that records each request and advances
 * that clock by it, so the tests never really wait.
 */
#include "app/frame_pacer.h"
#include "tests/support/fake_clock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <vector>

namespace app {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;

class FramePacerTest : public ::testing::Test {
protected:
    // The clock and the list come before the pacer, which takes the clock at construction and
    // whose callback uses both.
    support::FakeClock clock;
    std::vector<double> sleeps;
    FramePacer pacer{clock, [this](double seconds) {
                         sleeps.push_back(seconds);
                         clock.Advance(seconds);
                     }};
};

TEST_F(FramePacerTest, SleepsOutWhatIsLeftOfEachFrameOnTheEnginesClock) {
    clock.Advance(0.004); // a frame's work
    pacer.WaitForNextFrame(0.02);
    // Frames are due at 0.02, 0.04 and 0.06. The work ends at 0.05, so the second wait does not
    // sleep and the third sleeps 0.01.
    clock.Advance(0.03); // a slow frame: the next one starts late and has no time left
    pacer.WaitForNextFrame(0.02);
    pacer.WaitForNextFrame(0.02);
    EXPECT_THAT(sleeps, ElementsAre(DoubleNear(0.016, 1e-9), DoubleNear(0.01, 1e-9)));
}

TEST_F(FramePacerTest, AStallCountsAsAQuarterSecondAndThePaceStartsAgainFromNow) {
    clock.Advance(0.01);
    EXPECT_NEAR(pacer.MeasureFrame(), 0.01, 1e-9);
    clock.Advance(5);
    EXPECT_EQ(pacer.MeasureFrame(), FramePacer::LongestFrameSeconds);
    pacer.WaitForNextFrame(0.02);
    EXPECT_TRUE(sleeps.empty()) << "no rush to catch up: the pace starts again";
    // Counted from the restart, a whole frame is left to sleep.
    pacer.WaitForNextFrame(0.02);
    EXPECT_THAT(sleeps, ElementsAre(DoubleNear(0.02, 1e-9)));
}

} // namespace
} // namespace app
