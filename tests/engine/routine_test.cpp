/*
 * Steps a routine scheduler frame by frame and checks when each coroutine runs, waits, stops and
 * is destroyed. Routines append to a shared log, so one comparison covers both the order of steps
 * and the frame they ran in, while a destruction counter held as a coroutine local shows when its
 * frame is freed. A Step of the pump is one whole frame; BeginFrame and EndFrame split it where a
 * test must act in between. Each routine is tied to a host lifetime, whose end also ends the
 * routine.
 */
#include "engine/routine_scheduler.h"
#include "tests/engine/scheduler_pump.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Lifetime;
using engine::NextFrame;
using engine::Routine;
using engine::RoutineHandle;
using enginetest::DestructionCounter;
using enginetest::SchedulerPump;

using Log = std::vector<std::string>;

// The name is taken by value so that it lives in the coroutine frame across waits; the log is a
// reference and must outlive every step. There is no wait after the last step, so three steps take
// two waits and the routine ends in the same pass that logs the third.
Routine Steps(Log& log, std::string name, int steps) {
    for (int i = 1; i <= steps; ++i) {
        log.push_back(name + std::to_string(i));
        if (i < steps) {
            co_await NextFrame{};
        }
    }
}

// Has no end of its own, for tests that need a routine still running until it is stopped or its
// host or scheduler ends.
Routine Forever(Log& log, std::string name) {
    for (int step = 1;; ++step) {
        log.push_back(name + std::to_string(step));
        co_await NextFrame{};
    }
}

class RoutineTest : public testing::Test {
protected:
    // Members are destroyed in reverse order, so the log and the host go before the scheduler. A
    // routine still parked at that point must not write to the log from the destructor of a local.
    SchedulerPump pump;
    Lifetime host;
    Log log;
};

TEST_F(RoutineTest, FirstStepRunsInsideStartAndNextFrameMeansTheFollowingPass) {
    pump.BeginFrame();
    RoutineHandle routine = pump.routines.Start(host.View(), Steps(log, "a", 3));
    EXPECT_EQ(log, Log({"a1"}));
    pump.EndFrame(); // parked in this frame's update: this frame's pass leaves it alone
    EXPECT_EQ(log, Log({"a1"}));
    pump.Step();
    EXPECT_EQ(log, Log({"a1", "a2"}));
    pump.Step();
    EXPECT_EQ(log, Log({"a1", "a2", "a3"}));
    EXPECT_TRUE(routine.IsDone());
    EXPECT_TRUE(routine.RanToEnd());
    EXPECT_EQ(pump.routines.RunningCount(), 0u);
}

TEST_F(RoutineTest, ParkedAfterTheFramesPassGoesOnInTheNextFrame) {
    pump.Step();
    // This frame's pass is already over, so the wait is met by the very next pass. The test above
    // starts before the pass, which must then skip the routine.
    RoutineHandle routine = pump.routines.Start(host.View(), Steps(log, "a", 2)); // a late-update start
    pump.Step();
    EXPECT_EQ(log, Log({"a1", "a2"}));
}

TEST_F(RoutineTest, PassesRunInStartOrderAndAStartDuringThePassWaitsForTheNextFrame) {
    // Kept in a named variable because a lambda coroutine reaches its captures through the closure
    // object, which is not copied into the coroutine frame. A closure destroyed earlier would
    // leave those captures dangling at the next resume.
    auto starter = [&]() -> Routine {
        log.push_back("s1");
        co_await NextFrame{};
        pump.routines.Start(host.View(), Forever(log, "late"));
        co_await NextFrame{};
        log.push_back("s3");
    };
    pump.routines.Start(host.View(), Forever(log, "a"));
    pump.routines.Start(host.View(), starter());
    pump.routines.Start(host.View(), Forever(log, "b"));
    // Drops the first steps, a1, s1 and b1, which ran inside Start.
    log.clear();
    pump.Step();
    EXPECT_EQ(log, Log({"a2", "late1", "b2"})); // a start runs its first step at once
    log.clear();
    pump.Step();
    EXPECT_EQ(log, Log({"a3", "s3", "b3", "late2"}));
}

TEST_F(RoutineTest, NestedRoutineRunsAtOnceAndItsParentGoesOnInTheFrameItEnds) {
    auto parent = [&]() -> Routine {
        log.push_back("p1");
        // The child's first step runs within the parent's own step, and its end resumes the parent
        // in the same pass. That is why c2 and p2 appear in one frame.
        co_await Steps(log, "c", 2);
        log.push_back("p2");
        co_await NextFrame{};
        log.push_back("p3");
    };
    pump.routines.Start(host.View(), parent());
    EXPECT_EQ(log, Log({"p1", "c1"}));
    pump.Step();
    EXPECT_EQ(log, Log({"p1", "c1", "c2", "p2"}));
    pump.Step();
    EXPECT_EQ(log.back(), "p3");
}

TEST_F(RoutineTest, NestedErrorReachesTheParent) {
    auto failing = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("child failed");
    };
    auto parent = [&]() -> Routine {
        try {
            // The child's exception comes out of this co_await. Because it is caught here,
            // pump.Step does not throw and the parent counts as having run to its end.
            co_await failing();
        } catch (const std::runtime_error& error) {
            log.push_back(error.what());
        }
    };
    RoutineHandle routine = pump.routines.Start(host.View(), parent());
    pump.Step();
    EXPECT_EQ(log, Log({"child failed"}));
    EXPECT_TRUE(routine.RanToEnd());
}

TEST_F(RoutineTest, StoppedRoutineStandsStillAndResumesWhereItStopped) {
    auto wait = [&]() -> Routine {
        log.push_back("start");
        co_await engine::WaitFrames{3};
        log.push_back("waited");
    };
    RoutineHandle routine = pump.routines.Start(host.View(), wait());
    pump.Step();
    // One pass has counted towards the three. The five passes while stopped do not count, so two
    // more are needed after Resume.
    routine.Stop();
    EXPECT_TRUE(routine.IsStopped());
    EXPECT_EQ(pump.routines.RunningCount(), 0u);
    pump.Step(5);
    EXPECT_EQ(log, Log({"start"}));
    routine.Resume();
    EXPECT_TRUE(routine.IsRunning());
    pump.Step();
    EXPECT_EQ(log, Log({"start"})); // two of the three frames had passed before the stop
    pump.Step();
    EXPECT_EQ(log, Log({"start", "waited"}));
}

TEST_F(RoutineTest, ARoutineOfAPausedGroupCountsNoPassAndGoesOnWhereItStood) {
    engine::PauseGroup battle;
    auto wait = [&](std::string name) -> Routine {
        // At 1/64 s a frame this takes 16 frames. The grouped routine counts 10 before the pause,
        // none of the 20 during it, then 5 and 1 after it; the other one finishes during the
        // pause.
        co_await engine::WaitSeconds{0.25};
        log.push_back(name);
    };
    pump.routines.Start(host.View(), wait("grouped"), &battle);
    pump.routines.Start(host.View(), wait("alone"));
    pump.Step(10);
    battle.SetPaused(true);
    pump.Step(20);
    EXPECT_EQ(log, Log({"alone"}));
    battle.SetPaused(false);
    pump.Step(5);
    EXPECT_EQ(log, Log({"alone"})) << "10 of its 16 frames had passed";
    pump.Step();
    EXPECT_EQ(log, Log({"alone", "grouped"}));
}

TEST_F(RoutineTest, StoppedRoutineNobodyHoldsIsEnded) {
    int destroyed = 0;
    auto holdsLocal = [&]() -> Routine {
        DestructionCounter local(destroyed);
        co_await NextFrame{};
        log.push_back("never");
    };
    RoutineHandle routine = pump.routines.Start(host.View(), holdsLocal());
    routine.Stop();
    EXPECT_EQ(destroyed, 0);
    // The handle was all that kept the stopped coroutine alive. Dropping it destroys the frame at
    // once, running the destructors of its locals but none of its remaining code.
    routine = RoutineHandle();
    EXPECT_EQ(destroyed, 1);
    pump.Step();
    EXPECT_TRUE(log.empty());
}

TEST_F(RoutineTest, StopAllStopsOnlyThatHostsRoutinesIncludingTheCallerItself) {
    Lifetime other;
    int destroyed = 0;
    auto stopper = [&]() -> Routine {
        DestructionCounter local(destroyed);
        co_await NextFrame{};
        // Stopping cannot interrupt code that is already executing, so the caller goes on to its
        // next co_await and is not resumed after that. Routine a has already logged a2 in this
        // pass, and b belongs to another host.
        pump.routines.StopAll(host.View());
        log.push_back("stopper ran on to its next wait");
        co_await NextFrame{};
        log.push_back("never");
    };
    RoutineHandle a = pump.routines.Start(host.View(), Forever(log, "a"));
    pump.routines.Start(host.View(), stopper()); // nobody holds it: freed once its step is over
    RoutineHandle b = pump.routines.Start(other.View(), Forever(log, "b"));
    log.clear();
    pump.Step();
    EXPECT_EQ(destroyed, 1);
    pump.Step();
    EXPECT_EQ(log, Log({"a2", "stopper ran on to its next wait", "b2", "b3"}));
    EXPECT_TRUE(a.IsStopped());
    EXPECT_TRUE(b.IsRunning());
    EXPECT_EQ(pump.routines.RunningCount(), 1u);
}

TEST_F(RoutineTest, HostEndedMidWaitDestroysTheFramesWithoutResumingThem) {
    int destroyed = 0;
    auto child = [&]() -> Routine {
        DestructionCounter local(destroyed);
        co_await engine::WaitSeconds{1.0};
        log.push_back("child resumed");
    };
    auto parent = [&]() -> Routine {
        DestructionCounter local(destroyed);
        co_await child();
        log.push_back("parent resumed");
    };
    // Held by pointer so that the host can be ended in the middle of the test.
    auto owner = std::make_unique<Lifetime>();
    RoutineHandle running = pump.routines.Start(owner->View(), parent());
    RoutineHandle stopped = pump.routines.Start(owner->View(), Forever(log, "stopped"));
    stopped.Stop();
    pump.Step();
    owner.reset();
    // The one-second wait would be over after 64 frames, so 100 are enough to expose a child that
    // was wrongly resumed.
    pump.Step(100);
    // Parent and child each hold one counter, so the whole nested chain was freed.
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(log, Log({"stopped1"}));
    EXPECT_TRUE(running.IsDone());
    EXPECT_FALSE(running.RanToEnd());
    EXPECT_TRUE(stopped.IsDone());
    // The host's end also finished the stopped routine, so there is nothing left to resume even
    // though a handle is still held.
    stopped.Resume();
    EXPECT_FALSE(stopped.IsRunning());
}

TEST_F(RoutineTest, StartOnAnEndedHostDoesNothing) {
    // With the host already ended, even the first step must not run, and the returned handle reads
    // as done from the start.
    host.End();
    RoutineHandle routine = pump.routines.Start(host.View(), Steps(log, "a", 1));
    EXPECT_TRUE(routine.IsDone());
    EXPECT_TRUE(log.empty());
}

TEST_F(RoutineTest, WaitHelpersCountPassesAndFrameTime) {
    struct Case {
        const char* name;
        std::function<Routine(Log&)> make;
        // Counts the Step calls after Start; 0 means the routine finished inside Start without
        // waiting.
        int framesUntilDone;
    };
    const std::vector<Case> cases = {
        {"3 frames",
         [](Log& l) -> Routine {
             co_await engine::WaitFrames{3};
             l.push_back("done");
         },
         3},
        {"0 frames",
         [](Log& l) -> Routine {
             co_await engine::WaitFrames{0};
             l.push_back("done");
         },
         0},
        {"0.5 s at 1/64",
         [](Log& l) -> Routine {
             co_await engine::WaitSeconds{0.5};
             l.push_back("done");
         },
         32},
        {"0.3 s at 1/64",
         [](Log& l) -> Routine {
             // 0.3 s is 19.2 frames of 1/64 s, and a wait ends on the first frame that reaches its
             // time, hence 20. The 0.5 s case is exactly 32, because 1/64 has no rounding error in
             // binary.
             co_await engine::WaitSeconds{0.3};
             l.push_back("done");
         },
         20},
        {"0 s",
         [](Log& l) -> Routine {
             co_await engine::WaitSeconds{0.0};
             l.push_back("done");
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log caseLog;
        RoutineHandle routine = pump.routines.Start(host.View(), c.make(caseLog));
        int frames = 0;
        // The limit turns a wait that never ends into a failed comparison instead of a hang.
        while (!routine.IsDone() && frames < 100) {
            pump.Step();
            ++frames;
        }
        EXPECT_EQ(frames, c.framesUntilDone);
        EXPECT_EQ(caseLog, Log({"done"}));
    }
}

TEST_F(RoutineTest, ErrorsEndTheRoutineAndReachTheCallerAfterThePass) {
    auto failsAtOnce = []() -> Routine {
        throw std::runtime_error("first step");
        // Never reached, but it makes the lambda a coroutine. Without it the exception would leave
        // the plain call, before Start was entered.
        co_return;
    };
    EXPECT_THROW(pump.routines.Start(host.View(), failsAtOnce()), std::runtime_error);

    auto failsLater = [&]() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("later");
    };
    RoutineHandle failing = pump.routines.Start(host.View(), failsLater());
    pump.routines.Start(host.View(), Forever(log, "after"));
    log.clear();
    // The error is held back until the pass is over, so the routine started after the failing one
    // still gets its step and logs after2.
    EXPECT_THROW(pump.Step(), std::runtime_error);
    EXPECT_EQ(log, Log({"after2"}));
    EXPECT_TRUE(failing.IsDone());
    EXPECT_FALSE(failing.RanToEnd());
    EXPECT_EQ(pump.routines.RunningCount(), 1u);
}

TEST_F(RoutineTest, SchedulerTeardownEndsEveryRoutine) {
    int destroyed = 0;
    auto holdsLocal = [&]() -> Routine {
        DestructionCounter local(destroyed);
        for (;;) {
            co_await NextFrame{};
        }
    };
    RoutineHandle outlivesScheduler;
    {
        SchedulerPump local;
        outlivesScheduler = local.routines.Start(host.View(), holdsLocal());
        // The returned handle is dropped at the end of this statement, so this stopped routine is
        // freed at once and is the one counted before the scope closes.
        local.routines.Start(host.View(), holdsLocal()).Stop();
        // Declared after the pump and so destroyed before it, which frees the second routine. The
        // scheduler's own teardown then frees the third, although a handle outside still refers to
        // it.
        RoutineHandle stopped = local.routines.Start(host.View(), holdsLocal());
        stopped.Stop();
        outlivesScheduler.Stop();
        outlivesScheduler.Resume();
        EXPECT_EQ(destroyed, 1);
        // `stopped` goes first, then the scheduler ends the rest.
    }
    EXPECT_EQ(destroyed, 3);
    EXPECT_TRUE(outlivesScheduler.IsDone());
    // A handle may outlive its scheduler, so Resume must cope with a scheduler that is gone.
    outlivesScheduler.Resume();
}

} // namespace
