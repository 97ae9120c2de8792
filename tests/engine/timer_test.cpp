/*
 * Checks a timer scheduler that counts in frames or seconds: when timers fire, in what order, and
 * what ends or holds them. A test creates timers under a Lifetime and advances frames through the
 * pump, or calls Tick directly where it needs a frame of its own length or an exception from it. A
 * step lasts 1/64 s, a power of two, so periods such as 0.125 s come to exact frame counts.
 * Callbacks write to local logs, which the tests compare with the expected frames or order.
 */
#include "engine/timer_scheduler.h"
#include "tests/engine/scheduler_pump.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Lifetime;
using engine::TimerHandle;
using engine::TimerScheduler;
using enginetest::SchedulerPump;

using Log = std::vector<std::string>;

class TimerTest : public testing::Test {
protected:
    // Runs frames 1..frames; returns the frames (counted from the timer's own frame) it fired in.
    std::vector<int>
    FiringFrames(const std::function<TimerHandle(engine::LifetimeView, std::function<void()>)>& make,
                 int frames) {
        std::vector<int> fired;
        // Local to the call, so returning ends the timer. The timers of one case cannot fire into
        // the next, nor write to the list after it is gone.
        Lifetime timerOwner;
        pump.BeginFrame();
        const auto created = static_cast<int>(pump.Frame());
        // Stores frames relative to the timer's creation, so firing in its own frame would show up
        // as 0. The returned handle is dropped, and the timer keeps running without it.
        make(timerOwner.View(), [&] { fired.push_back(static_cast<int>(pump.Frame()) - created); });
        pump.EndFrame();
        for (int i = 0; i < frames; ++i) {
            pump.Step();
        }
        return fired;
    }

    // The owner is declared after the pump, so it is destroyed first and its timers end while the
    // scheduler still exists.
    SchedulerPump pump;
    Lifetime owner;
};

TEST_F(TimerTest, FiresStrictlyAfterItsPeriodNeverInItsOwnFrame) {
    struct Case {
        const char* name;
        std::function<TimerHandle(TimerScheduler&, engine::LifetimeView, std::function<void()>)> make;
        std::vector<int> expected;
    };
    // At 64 frames a second, 0.5 s is 32 frames and 0.125 s is 8. A period of 0 s is allowed and
    // means the next frame, or every frame for a repeating timer.
    const std::vector<Case> cases = {
        {"after 1 frame", [](auto& t, auto o, auto f) { return t.AfterFrames(o, 1, f); }, {1}},
        {"after 10 frames", [](auto& t, auto o, auto f) { return t.AfterFrames(o, 10, f); }, {10}},
        {"every 3 frames", [](auto& t, auto o, auto f) { return t.EveryFrames(o, 3, f); }, {3, 6, 9, 12}},
        {"after 0 s", [](auto& t, auto o, auto f) { return t.AfterSeconds(o, 0.0, f); }, {1}},
        {"after 0.5 s", [](auto& t, auto o, auto f) { return t.AfterSeconds(o, 0.5, f); }, {32}},
        {"every 0.125 s",
         [](auto& t, auto o, auto f) { return t.EverySeconds(o, 0.125, f); },
         {8, 16, 24, 32}},
        // 19.2 frames a period: the remainder carries over (20, 39, 58, 77), never reset (20, 40, ...).
        {"every 0.3 s", [](auto& t, auto o, auto f) { return t.EverySeconds(o, 0.3, f); }, {20, 39, 58, 77}},
        {"every 0 s", [](auto& t, auto o, auto f) { return t.EverySeconds(o, 0.0, f); }, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The run stops at the last expected firing, so a timer that is a frame late is missing
        // from the list.
        const int frames = c.expected.back();
        EXPECT_EQ(
            FiringFrames([&](auto o, auto callback) { return c.make(pump.timers, o, callback); }, frames),
            c.expected);
    }
}

TEST_F(TimerTest, LongFrameFiresOnceAndKeepsOnlyThePartPastWholePeriods) {
    int fired = 0;
    pump.timers.EverySeconds(owner.View(), 0.25, [&] { ++fired; });
    pump.BeginFrame();
    // Four whole periods take 1.0 s and leave 0.125 s. The missed periods are dropped, not made up
    // by further calls, and just the remainder counts on.
    pump.timers.Tick(1.125); // 4.5 periods in one frame
    EXPECT_EQ(fired, 1);
    pump.BeginFrame();
    pump.timers.Tick(0.125); // 0.125 left over + 0.125 = one period
    EXPECT_EQ(fired, 2);
}

TEST_F(TimerTest, DueTimersFireInCreationOrder) {
    Log log;
    pump.timers.EveryFrames(owner.View(), 2, [&] { log.push_back("every 2"); });
    pump.timers.AfterFrames(owner.View(), 2, [&] { log.push_back("after 2"); });
    // Due on the second step like the two above, so the three tie. Frame timers and second timers
    // share one order, that of creation.
    pump.timers.AfterSeconds(owner.View(), 2.0 / 64.0, [&] { log.push_back("after 2/64 s"); });
    pump.Step(2);
    EXPECT_EQ(log, Log({"every 2", "after 2", "after 2/64 s"}));
}

TEST_F(TimerTest, CallbacksMayCancelAndCreateTimers) {
    Log log;
    // Declared ahead of the callbacks, which capture them by reference. Both are assigned before
    // the first step runs a callback.
    TimerHandle self;
    TimerHandle later;
    self = pump.timers.EveryFrames(owner.View(), 1, [&] {
        log.push_back("self");
        self.Cancel();
        // This timer is due in the same frame but comes after the running one, so cancelling it
        // now must still stop it.
        later.Cancel();
        // Created while timers are firing, it has to wait for the next frame, so the first step
        // logs "self" alone.
        pump.timers.AfterFrames(owner.View(), 1, [&] { log.push_back("made in a callback"); });
    });
    later = pump.timers.AfterFrames(owner.View(), 1, [&] { log.push_back("cancelled before its turn"); });
    pump.Step();
    EXPECT_EQ(log, Log({"self"}));
    EXPECT_FALSE(self.IsActive());
    pump.Step(3);
    EXPECT_EQ(log, Log({"self", "made in a callback"}));
    EXPECT_EQ(pump.timers.ActiveCount(), 0u);
}

TEST_F(TimerTest, EndsWithItsOwner) {
    int fired = 0;
    // Held by pointer so that the test can end the lifetime at a chosen moment, between two steps.
    auto shortLived = std::make_unique<Lifetime>();
    TimerHandle timer = pump.timers.EveryFrames(shortLived->View(), 1, [&] { ++fired; });
    pump.Step();
    shortLived.reset();
    // The handle reports the end at once, before another step has run.
    EXPECT_FALSE(timer.IsActive());
    pump.Step(3);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(pump.timers.ActiveCount(), 0u);
}

TEST_F(TimerTest, PausedTimersStandStill) {
    engine::PauseGroup battle;
    std::vector<int> groupFired;
    std::vector<int> handleFired;
    // 0.25 s is 16 steps, the same wait as the frame timer below. Ten steps run, five pass while
    // paused and the remaining six follow, so both fire in frame 10 + 5 + 6 = 21. One is held
    // through its group, the other through its handle.
    pump.timers.AfterSeconds(
        owner.View(), 0.25, [&] { groupFired.push_back(static_cast<int>(pump.Frame())); }, &battle);
    TimerHandle single = pump.timers.AfterFrames(
        owner.View(), 16, [&] { handleFired.push_back(static_cast<int>(pump.Frame())); });
    pump.Step(10);
    battle.SetPaused(true);
    single.SetPaused(true);
    pump.Step(5);
    battle.SetPaused(false);
    single.SetPaused(false);
    pump.Step(20);
    EXPECT_EQ(groupFired, std::vector<int>({21}));
    EXPECT_EQ(handleFired, std::vector<int>({21}));
}

TEST_F(TimerTest, BadPeriodsAreRejected) {
    const auto nothing = [] {};
    EXPECT_THROW(pump.timers.AfterFrames(owner.View(), 0, nothing), std::invalid_argument);
    EXPECT_THROW(pump.timers.EveryFrames(owner.View(), -1, nothing), std::invalid_argument);
    EXPECT_THROW(pump.timers.AfterSeconds(owner.View(), -0.1, nothing), std::invalid_argument);
    // NaN compares false with everything, so a plain test for a negative period would let it
    // through.
    EXPECT_THROW(pump.timers.EverySeconds(owner.View(), std::nan(""), nothing), std::invalid_argument);
    EXPECT_THROW(pump.timers.AfterSeconds(owner.View(), std::numeric_limits<double>::infinity(), nothing),
                 std::invalid_argument);
    EXPECT_THROW(pump.timers.AfterFrames(owner.View(), 1, nullptr), std::invalid_argument);
    // A rejected call must leave no timer behind.
    EXPECT_EQ(pump.timers.ActiveCount(), 0u);
}

TEST_F(TimerTest, CallbackErrorComesAfterTheOtherDueTimersFired) {
    Log log;
    // Created first, so it throws before the second timer has had its turn. Tick has to hold the
    // error back until that one has fired as well.
    pump.timers.AfterFrames(owner.View(), 1, [] { throw std::runtime_error("callback failed"); });
    pump.timers.AfterFrames(owner.View(), 1, [&] { log.push_back("still fired"); });
    pump.BeginFrame();
    EXPECT_THROW(pump.timers.Tick(SchedulerPump::kDt), std::runtime_error);
    EXPECT_EQ(log, Log({"still fired"}));
    // The timer that threw is used up too and does not try again in the next frame.
    EXPECT_EQ(pump.timers.ActiveCount(), 0u);
}

} // namespace
