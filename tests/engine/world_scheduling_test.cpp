/*
 * Checks the order of work inside a frame and what happens when part of it fails or its owner is
 * destroyed. Behaviours, routines, timers and posted actions write into one list of strings, and
 * the tests compare that list after stepping the pump.
 */
#include "engine/main_thread_dispatcher.h"
#include "engine/world.h"
#include "tests/engine/recording_behaviour.h"
#include "tests/support/captured_log.h"
#include "tests/support/frame_pump.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

using testing::RecordingBehaviour;

// Runs until its host ends it. The coroutine frame holds its own copy of alive, so the caller's
// use count shows whether the frame still exists; log is a reference and must outlive the routine.
Routine Ticking(std::vector<std::string>& log, std::shared_ptr<int> alive) {
    for (int step = 0;; ++step) {
        log.push_back("routine." + std::to_string(step));
        co_await NextFrame{};
    }
    (void)alive;
}

TEST(WorldSchedulingTest, RoutinesAndTimersRunBetweenUpdateAndLateUpdate) {
    // Declared before the pump so that it is destroyed after the world whose routines write to it.
    std::vector<std::string> log;
    support::FramePump pump;
    auto& behaviour = pump.GetWorld().CreateObject("host").AddComponent<RecordingBehaviour>(log, "host");
    pump.Step();
    // Drops the hooks of the first frame, such as Start, leaving one plain frame to compare.
    log.clear();

    behaviour.StartRoutine(Ticking(log, nullptr));
    pump.GetWorld().Timers().AfterFrames(behaviour.OwnerLifetime(), 1, [&] { log.push_back("timer"); });
    EXPECT_EQ(log, (std::vector<std::string>{"routine.0"})) << "the first step runs at once";
    log.clear();

    pump.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"host.Update", "routine.1", "timer", "host.LateUpdate"}));
}

TEST(WorldSchedulingTest, ADestroyedHostEndsItsRoutinesAndTimers) {
    std::vector<std::string> log;
    support::FramePump pump;
    auto& object = pump.GetWorld().CreateObject("host");
    auto& behaviour = object.AddComponent<RecordingBehaviour>(log, "host");
    auto alive = std::make_shared<int>(0);
    behaviour.StartRoutine(Ticking(log, alive));
    pump.GetWorld().Timers().EveryFrames(behaviour.OwnerLifetime(), 1, [&] { log.push_back("timer"); });
    // Destruction waits for the end of the frame, so over the three steps the timer fires once, in
    // the first.
    pump.GetWorld().Destroy(object);
    pump.Step(3);
    EXPECT_EQ(alive.use_count(), 1) << "the routine's frame is gone with its host";
    EXPECT_EQ(std::count(log.begin(), log.end(), "timer"), 1)
        << "the host lives to the end of its last frame";
    EXPECT_EQ(pump.GetWorld().Routines().RunningCount(), 0u);
}

// Suspends before throwing because the first step runs inside StartRoutine; this way the exception
// comes up during a frame.
Routine Failing() {
    co_await NextFrame{};
    throw std::runtime_error("broken step");
}

TEST(WorldSchedulingTest, AFailingRoutineIsLoggedAndTheFrameGoesOn) {
    support::CapturedLog log;
    std::vector<std::string> hooks;
    support::FramePump pump(support::FramePump::FailureMode::LogAndGoOn);
    auto& behaviour = pump.GetWorld().CreateObject("host").AddComponent<RecordingBehaviour>(hooks, "host");
    behaviour.StartRoutine(Failing());
    pump.Step();
    EXPECT_TRUE(log.Contains("routine of \"host\" failed: broken step"));
    // LateUpdate follows the routines, so finding it last shows that the frame ran to its end.
    EXPECT_EQ(hooks.back(), "host.LateUpdate");
}

TEST(WorldSchedulingTest, AFailingPostedActionIsLoggedAndThoseBehindItStillRun) {
    support::CapturedLog log;
    std::vector<std::string> hooks;
    support::FramePump pump(support::FramePump::FailureMode::LogAndGoOn);
    pump.GetWorld().CreateObject("host").AddComponent<RecordingBehaviour>(hooks, "host");
    hooks.clear();
    auto& dispatcher = MainThreadDispatcher::Instance();
    dispatcher.Post([] { throw std::runtime_error("broken action"); });
    dispatcher.Post([&] { hooks.push_back("second action"); });
    pump.Step();
    EXPECT_TRUE(log.Contains("main-thread action failed: broken action"));
    // Posted actions run ahead of Start and Update in the frame after they were posted.
    EXPECT_EQ(hooks,
              (std::vector<std::string>{"second action", "host.Start", "host.Update", "host.LateUpdate"}));
}

} // namespace
} // namespace engine
