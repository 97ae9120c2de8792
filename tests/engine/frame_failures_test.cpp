/*
 * Makes hooks, routines, timers and click handlers throw, and checks that the rest of the frame
 * still runs. Recording behaviours write each hook they hear into one shared list, while the
 * captured log collects the error lines, so a test compares both. In the LogAndGoOn mode that the
 * fixture starts with, a failure ends in the log; in FailHard it is logged too, and the first one
 * is thrown again once the frame, or the outermost call outside a frame, has finished.
 */
#include "engine/click_target.h"
#include "engine/ref.h"
#include "engine/ui/button.h"
#include "engine/world.h"
#include "tests/engine/recording_behaviour.h"
#include "tests/support/captured_log.h"
#include "tests/support/frame_pump.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::RecordingBehaviour;
using FailureMode = support::FramePump::FailureMode;

std::function<void()> Throwing(const char* message) {
    // Keeps the pointer and not a copy of the text, so the message must outlive the function; the
    // callers pass literals.
    return [message] { throw std::runtime_error(message); };
}

class FrameFailuresTest : public ::testing::Test {
protected:
    RecordingBehaviour& Add(const std::string& label, bool active = true) {
        GameObject& object = world.CreateObject(label);
        // Deactivated before the component is added, so that an inactive object's Awake does not
        // run inside AddComponent.
        object.SetActive(active);
        return object.AddComponent<RecordingBehaviour>(hooks, label);
    }
    std::vector<std::string> Errors() const { return log.Texts(LogLevel::Error); }
    // The hooks one behaviour heard, in order.
    std::vector<std::string> HooksOf(const std::string& label) const {
        std::vector<std::string> heard;
        for (const std::string& hook : hooks) {
            // The dot belongs to the match, so a label that merely begins with this one is left
            // out. For "failing", "failing.Update" gives "Update".
            if (hook.starts_with(label + ".")) {
                heard.push_back(hook.substr(label.size() + 1));
            }
        }
        return heard;
    }

    // Declared ahead of the pump, so it is destroyed after it and outlives the world's teardown.
    support::CapturedLog log;
    // Before the pump: the behaviours write to it while the world is torn down.
    std::vector<std::string> hooks;
    support::FramePump pump{FailureMode::LogAndGoOn};
    // Refers into the pump and so has to be declared after it.
    World& world = pump.GetWorld();
};

// Runs without end, writing one numbered line per frame. It holds the list by reference across
// frames, so the list must outlive the routine.
Routine Ticking(std::vector<std::string>& hooks) {
    for (int step = 0;; ++step) {
        hooks.push_back("routine." + std::to_string(step));
        co_await NextFrame{};
    }
}

TEST_F(FrameFailuresTest, AThrowingUpdateIsLoggedOnceAndTheRestOfTheFrameRuns) {
    RecordingBehaviour& failing = Add("failing");
    RecordingBehaviour& other = Add("other");
    Add("victim");
    const Ref<GameObject> victim = world.Find("victim");
    pump.Step();
    other.StartRoutine(Ticking(hooks));
    world.Timers().AfterFrames(other.OwnerLifetime(), 1, [this] { hooks.push_back("timer"); });
    // Drops the first frame's hooks and "routine.0", which was written as soon as the routine was
    // started.
    hooks.clear();

    // Destroys before it throws, to show that the request survives the failure: the victim gets no
    // Update or LateUpdate in this frame, only its OnDestroy at the end.
    failing.onUpdate = [&] {
        world.Destroy(*victim);
        throw std::runtime_error("broken update");
    };
    pump.Step();
    // The failing behaviour is not switched off by its throw: its LateUpdate still comes.
    EXPECT_THAT(hooks, ElementsAre("failing.Update", "other.Update", "routine.1", "timer",
                                   "failing.LateUpdate", "other.LateUpdate", "victim.OnDestroy"));
    EXPECT_TRUE(victim.Gone());
    EXPECT_THAT(Errors(), ElementsAre("Update of \"failing\" failed: broken update"));
}

// Starting it only reaches the wait; the throw comes when the next frame resumes it, outside
// StartRoutine.
Routine FailsNextFrame(const char* message) {
    co_await NextFrame{};
    throw std::runtime_error(message);
}

TEST_F(FrameFailuresTest, EachFailingRoutineAndTimerIsLoggedWithItsHostAndTheOthersStillRun) {
    RecordingBehaviour& first = Add("first");
    RecordingBehaviour& second = Add("second");
    first.StartRoutine(FailsNextFrame("broken step"));
    // Same message as the first one's, so the log must keep both and tell them apart by host. The
    // second host also runs a healthy routine, which has to go on.
    second.StartRoutine(FailsNextFrame("broken step"));
    second.StartRoutine(Ticking(hooks));
    world.Timers().AfterFrames(first.OwnerLifetime(), 1, Throwing("broken timer"));
    world.Timers().AfterFrames(second.OwnerLifetime(), 1, [this] { hooks.push_back("timer"); });
    // Belongs to no behaviour, so its timer's error line has no name in it. It has to stay alive
    // until the step, since the timer hangs on it.
    Lifetime ownerless;
    world.Timers().AfterFrames(ownerless.View(), 1, Throwing("broken timer"));
    hooks.clear();

    pump.Step();
    EXPECT_THAT(hooks, ElementsAre("first.Start", "second.Start", "first.Update", "second.Update",
                                   "routine.1", "timer", "first.LateUpdate", "second.LateUpdate"));
    EXPECT_THAT(Errors(),
                ElementsAre("routine of \"first\" failed: broken step",
                            "routine of \"second\" failed: broken step",
                            "timer of \"first\" failed: broken timer", "timer failed: broken timer"));
}

struct HookCase {
    const char* hook;
    // Points to the member to fill in, so that one loop can plant the failure in each hook in
    // turn.
    std::function<void()> RecordingBehaviour::*action;
};

TEST_F(FrameFailuresTest, EveryHookThatThrowsIsLoggedWithItsObjectAndTheOthersStillRun) {
    const HookCase cases[] = {
        {"Awake", &RecordingBehaviour::onAwake},
        {"Start", &RecordingBehaviour::onStart},
        {"Update", &RecordingBehaviour::onUpdate},
        {"LateUpdate", &RecordingBehaviour::onLateUpdate},
        {"OnApplicationPause", &RecordingBehaviour::onPause},
        {"OnDestroy", &RecordingBehaviour::onDestroy},
    };
    for (const HookCase& hookCase : cases) {
        SCOPED_TRACE(hookCase.hook);
        hooks.clear();
        log.Clear();
        // Inactive, so its Awake waits until the action is in place; made first, so it fails
        // ahead of the other in every walk.
        RecordingBehaviour& failing = Add("failing", false);
        Add("other");
        failing.*hookCase.action = Throwing("broken hook");
        // Wakes the behaviour now that its action is set; for the Awake case this is where the
        // throw happens.
        failing.GetGameObject().SetActive(true);
        pump.Step();
        // Flips the state, so the passes alternate between pausing and resuming. A paused world
        // still steps its frames, which the even passes rely on.
        world.SetApplicationPaused(!world.ApplicationPaused());
        // Both go at the end of the next step and get no second Update in it. That also frees the
        // names for the next pass.
        world.Destroy(failing.GetGameObject());
        world.Destroy(*world.Find("other"));
        pump.Step();

        const std::string pause = world.ApplicationPaused() ? "Pause" : "Resume";
        const std::vector<std::string> all{"Awake", "Start", "Update", "LateUpdate", pause, "OnDestroy"};
        // The hook that threw is in the list as well, because the behaviour records it before
        // running the action.
        EXPECT_EQ(HooksOf("failing"), all);
        EXPECT_EQ(HooksOf("other"), all);
        // Exactly one line: the failure is not repeated by the later hooks.
        EXPECT_THAT(Errors(),
                    ElementsAre(std::string(hookCase.hook) + " of \"failing\" failed: broken hook"));
    }
}

TEST_F(FrameFailuresTest, AThrowingClickHandlerIsLoggedAndTheButtonsOtherListenersStillHear) {
    Add("other");
    auto& button = world.CreateObject("ok").AddComponent<ui::Button>();
    button.SetScreenRect({0, 0, 100, 100});
    // Both subscriptions hang on this, so it must live past the release.
    Lifetime owner;
    button.SubscribeClick(owner.View(), Throwing("broken click"));
    button.SubscribeClick(owner.View(), [this] { hooks.push_back("second listener"); });
    pump.Step();
    hooks.clear();

    // Press and release are fed to separate frames; the click comes in the second, ahead of its
    // updates. Both points lie inside the button's rectangle.
    world.GetInput().PressPointer({50, 50});
    pump.Step();
    world.GetInput().ReleasePointer({50, 50});
    pump.Step();
    EXPECT_THAT(hooks, ElementsAre("other.Update", "other.LateUpdate", "second listener", "other.Update",
                                   "other.LateUpdate"));
    EXPECT_THAT(Errors(), ElementsAre("click handler of \"ok\" failed: broken click"));
}

// A thrown int carries no message, so the log line uses a fixed text in its place.
TEST_F(FrameFailuresTest, AThrowThatIsNotAStdExceptionIsStillContained) {
    Add("failing").onUpdate = [] { throw 42; };
    pump.Step();
    EXPECT_THAT(Errors(),
                ElementsAre("Update of \"failing\" failed: an exception that is not a std::exception"));
}

TEST_F(FrameFailuresTest, AHardFailingFrameRunsToItsEndAndThenRethrowsTheFirstFailure) {
    world.Failures().SetMode(FailureMode::FailHard);
    Add("first").onUpdate = Throwing("first failure");
    Add("second").onLateUpdate = Throwing("second failure");
    // The victim destroys itself while starting. Its OnDestroy is the frame's last work, so
    // finding it at the end of the list proves that the frame was not cut short.
    Add("victim").onStart = [this] { world.Destroy(*world.Find("victim")); };

    // The inner catch checks which of the two failures came out, then throws it on for
    // EXPECT_THROW to see.
    EXPECT_THROW(
        {
            try {
                pump.Step();
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "first failure");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_EQ(hooks.back(), "victim.OnDestroy");
    EXPECT_EQ(Errors().size(), 2u) << "each failure is still logged";

    hooks.clear();
    // The failure kept from the last frame must not leak into this one; both hooks throw afresh.
    EXPECT_THROW(pump.Step(), std::runtime_error) << "the next frame runs in full and fails on its own";
    EXPECT_THAT(hooks, ElementsAre("first.Update", "second.Update", "first.LateUpdate", "second.LateUpdate"));
}

// Throws from its own Awake, for the cases where AddComponent wakes the component before a test
// could give it an action.
class FailsToWake final : public Behaviour {
protected:
    void Awake() override { throw std::runtime_error("broken awake"); }
};

TEST_F(FrameFailuresTest, OutsideAFrameTheCallThatReachedTheHooksRethrowsOnceItIsDone) {
    world.Failures().SetMode(FailureMode::FailHard);
    GameObject& parent = world.CreateObject("parent");
    parent.SetActive(false);
    parent.AddComponent<RecordingBehaviour>(hooks, "parent").onAwake = Throwing("broken awake");
    // Added under an inactive parent, so it does not wake yet; activating the parent wakes both in
    // one call.
    world.CreateObject("child", &parent).AddComponent<RecordingBehaviour>(hooks, "child");
    EXPECT_THROW(parent.SetActive(true), std::runtime_error);
    EXPECT_THAT(hooks, ElementsAre("parent.Awake", "child.Awake")) << "the child woke all the same";

    GameObject& lone = world.CreateObject("lone");
    EXPECT_THROW(lone.AddComponent<FailsToWake>(), std::runtime_error);
    // The throw kept AddComponent from returning its reference, so the component is looked up
    // again.
    EXPECT_NE(lone.GetComponent<FailsToWake>(), nullptr) << "attached all the same";
}

TEST_F(FrameFailuresTest, InsideAFrameAFailingAwakeIsRethrownByTheFrameNotByAddComponent) {
    world.Failures().SetMode(FailureMode::FailHard);
    RecordingBehaviour& maker = Add("maker");
    maker.onUpdate = [&] {
        maker.onUpdate = nullptr;
        world.CreateObject("made").AddComponent<FailsToWake>();
        // Reached only if AddComponent returns normally, which shows that the failure is held back
        // until the frame's end.
        hooks.push_back("made");
    };
    EXPECT_THROW(pump.Step(), std::runtime_error);
    EXPECT_THAT(hooks, ElementsAre("maker.Awake", "maker.Start", "maker.Update", "made", "maker.LateUpdate"));
}

} // namespace
} // namespace engine
