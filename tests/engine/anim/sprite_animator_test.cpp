/*
 * Drives a SpriteAnimator through pumped frames and direct Step calls, then reads back its state,
 * frame and time. A parameter set between updates takes effect at the next update, while Play acts
 * at once. The first state added names no bool or trigger and is the one the animator falls back
 * to. A pumped step is 1/64 s, so 16 of them land exactly on a frame border at 4 frames a second.
 */
#include "engine/anim/sprite_animator.h"
#include "engine/drawing/sprite_renderer.h"
#include "tests/support/captured_log.h"
#include "tests/support/frame_pump.h"

#include <gtest/gtest.h>

namespace {

using engine::anim::AnimationState;
using engine::anim::SpriteAnimator;

class SpriteAnimatorTest : public ::testing::Test {
protected:
    SpriteAnimatorTest() : animator_(pump_.GetWorld().CreateObject("unit").AddComponent<SpriteAnimator>()) {
        animator_.AddState({"Idle", {"idle0", "idle1"}, 4, true, "", "", ""});
        animator_.AddState({"Dash", {"dash0", "dash1"}, 8, true, "Dash", "", ""});
        animator_.AddState({"Attack", {"a0", "a1", "a2", "a3"}, 4, false, "Attack", "", "Speed"});
        animator_.AddState({"Hit", {"hit"}, 10, false, "", "Hit", ""});
    }
    // Must stay declared before animator_, which is bound to a component living in this pump's
    // world.
    support::FramePump pump_;
    SpriteAnimator& animator_;
};

TEST_F(SpriteAnimatorTest, FramesAdvanceByTheFrameTimeAndAStateSpeedParameter) {
    EXPECT_EQ(animator_.CurrentFrame(), "idle0");
    pump_.Step(16); // 0.25 s at 4 frames a second
    EXPECT_EQ(animator_.CurrentFrame(), "idle1");
    pump_.Step(16);
    EXPECT_EQ(animator_.CurrentFrame(), "idle0") << "a looping state starts over";

    animator_.SetBool("Attack", true);
    animator_.SetFloat("Speed", 2);
    animator_.Step(0);
    EXPECT_EQ(animator_.CurrentStateName(), "Attack");
    EXPECT_EQ(animator_.StateTime(), 0) << "an update by 0 applies the change and moves no time";
    // 0.25 s at 4 frames a second and speed 2 gives 0.25 * 4 * 2 = 2 frames, hence a2.
    animator_.Step(0.25f);
    EXPECT_EQ(animator_.CurrentFrame(), "a2");
}

TEST_F(SpriteAnimatorTest, BoolsHoldTheirStateTriggersAreUsedUpAndPlayRestartsAtTheGivenTime) {
    animator_.SetBool("Dash", true);
    pump_.Step();
    EXPECT_EQ(animator_.CurrentStateName(), "Dash");
    animator_.SetBool("Dash", false);
    pump_.Step();
    EXPECT_EQ(animator_.CurrentStateName(), "Idle");

    animator_.SetTrigger("Hit");
    pump_.Step();
    EXPECT_EQ(animator_.CurrentStateName(), "Hit");
    // Hit is one frame at 10 a second, so 0.1 s, and 20 steps are about 0.31 s. Ending in Idle
    // also shows that the trigger was spent, as a standing one would start Hit again.
    pump_.Step(20);
    EXPECT_EQ(animator_.CurrentStateName(), "Idle") << "a state that does not loop returns to the first";

    animator_.Play("Attack", 0.5f);
    EXPECT_EQ(animator_.CurrentFrame(), "a2");
    animator_.Play("Attack");
    EXPECT_EQ(animator_.CurrentFrame(), "a0");

    support::CapturedLog log;
    animator_.Play("Missing");
    EXPECT_EQ(animator_.CurrentStateName(), "Attack");
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
}

TEST(SpriteAnimatorRendererTest, TheFrameOnShowIsTheSpriteRenderersWhileItRuns) {
    support::FramePump pump;
    engine::GameObject& object = pump.GetWorld().CreateObject("unit");
    auto& renderer = object.AddComponent<engine::drawing::SpriteRenderer>();
    auto& animator = object.AddComponent<SpriteAnimator>();
    animator.AddState({"Idle", {"idle0", "idle1"}, 4, true, "", "", ""});
    pump.Step(16);
    EXPECT_EQ(renderer.sprite, "idle1");
    animator.Pause();
    renderer.sprite = "flash";
    // A running animator would be back at idle0 after these 16 steps, so "flash" survives only if
    // nothing is written.
    pump.Step(16);
    EXPECT_EQ(renderer.sprite, "flash") << "a paused animator leaves the renderer alone";
}

TEST_F(SpriteAnimatorTest, APausedAnimatorHoldsItsFrameUntilResumed) {
    pump_.Step(8);
    animator_.Pause();
    const float held = animator_.StateTime();
    // 32 steps are 0.5 s, one whole Idle cycle, after which the frame would look the same even
    // without the pause; that is why the time is compared.
    pump_.Step(32);
    EXPECT_EQ(animator_.StateTime(), held);
    animator_.Resume();
    pump_.Step();
    EXPECT_GT(animator_.StateTime(), held);
}

} // namespace
