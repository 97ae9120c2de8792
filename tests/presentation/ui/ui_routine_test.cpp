/*
 * Drives the interface routines frame by frame and checks where the animated value stands at their
 * first, middle and last steps. A table of cases pairs a function that makes a routine with one
 * that reads the value it changes, so the same test covers moves, scale, rotation and alpha. The
 * fixture's host runs the routines while separate objects are their targets, which lets a target
 * be deactivated or destroyed without stopping the host. Starting a routine already takes its
 * first step, so the frame counts below are one less than the number of steps.
 */
#include "engine/behaviour.h"
#include "engine/ui/image.h"
#include "presentation/ui/game_object_extentions.h"
#include "presentation/ui/ui.h"
#include "tests/support/frame_pump.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Vector3;

// Has no behaviour of its own; it is there to have StartRoutine called on it.
class Host final : public engine::Behaviour {};

// dt = 1/64 s: a 0.25 s routine takes 16 steps, the first at its start.
class UiRoutineTest : public ::testing::Test {
protected:
    UiRoutineTest()
        : host_(world().CreateObject("Host").AddComponent<Host>()), target_(world().CreateObject("Target")) {
        // Routines start inside a frame, whose time their first step counts.
        pump_.Step();
    }

    engine::World& world() { return pump_.GetWorld(); }

    // Has to be declared before the two references: members are initialised in this order, and
    // both references come from the pump's world.
    support::FramePump pump_;
    Host& host_;
    GameObject& target_;
};

// One animation under test. start makes the routine without running it, read returns the value it
// changes, and from and to are the ends given to it.
struct RoutineCase {
    const char* name;
    std::function<engine::Routine(GameObject&)> start;
    std::function<float(const GameObject&)> read;
    float from;
    float to;
    // A move still lands on its end value when the target is inactive at the end.
    bool endsWhileInactive;
};

// Every case lasts 0.25 s, so the tests can use the same frame counts for the whole table. The
// move reads a world position, which needs no conversion because the targets have no parent.
std::vector<RoutineCase> Routines() {
    return {
        {"local move",
         [](GameObject& t) {
             return UI::LocalMoveAnimation(t, {0, 0, 0}, {4, 0, 0}, 0.25f);
         },
         [](const GameObject& t) { return t.GetTransform().localPosition.x; }, 0, 4, true},
        {"move",
         [](GameObject& t) {
             return UI::MoveAnimation(t, {0, 0, 0}, {4, 0, 0}, 0.25f);
         },
         [](const GameObject& t) { return t.WorldPosition().x; }, 0, 4, true},
        {"scale",
         [](GameObject& t) {
             return UI::ScaleAnimation(t, {1, 1, 1}, {2, 2, 2}, 0.25f);
         },
         [](const GameObject& t) { return t.GetTransform().localScale.x; }, 1, 2, false},
        {"rotation", [](GameObject& t) { return UI::RotationAnimation(t, 350, 30, 0.25f); },
         [](const GameObject& t) { return t.GetTransform().localRotationZ; }, 350, 30, false},
        {"alpha", [](GameObject& t) { return UI::AlphaAnimation(t, 0, 1, 0.25f); },
         [](const GameObject& t) { return t.GetComponent<engine::ui::Image>()->color.a; }, 0, 1, false},
    };
}

TEST_F(UiRoutineTest, EveryRoutineStepsFromItsFirstFrameAndLandsExactlyOnItsEndValue) {
    for (const RoutineCase& c : Routines()) {
        GameObject& target = world().CreateObject(c.name);
        // The alpha case needs the sprite: SetAlpha leaves an image without one as it is, as the
        // last test shows.
        target.AddComponent<engine::ui::Image>().sprite = "Sprites/Any";
        host_.StartRoutine(c.start(target));
        EXPECT_NE(c.read(target), c.from) << c.name << ": the first step already shows one frame's progress";
        // The start took step 1, so this reaches step 15 of 16 and the value must still be short
        // of its end. The next frame is the sixteenth, and the comparison there is exact, with no
        // rounding left over.
        pump_.Step(14);
        EXPECT_NE(c.read(target), c.to) << c.name;
        pump_.Step();
        EXPECT_EQ(c.read(target), c.to) << c.name;
    }
}

TEST_F(UiRoutineTest, TheRotationTurnsTheShortWayRound) {
    // From 350 the short way to 30 is 40 degrees up, as if the end were 390, so half of the steps
    // give 350 + 20 = 370. The long way down would show 190. The end itself is written as 30, as
    // the table's exact check requires.
    host_.StartRoutine(UI::RotationAnimation(target_, 350, 30, 0.25f));
    pump_.Step(7); // 8 of 16 steps
    EXPECT_NEAR(target_.GetTransform().localRotationZ, 370, 0.01f) << "through 360, not back through 180";
}

TEST_F(UiRoutineTest, AnInactiveTargetAtTheStartIsLeftAsItIs) {
    for (const RoutineCase& c : Routines()) {
        GameObject& target = world().CreateObject(c.name);
        target.AddComponent<engine::ui::Image>().sprite = "Sprites/Any";
        const float before = c.read(target);
        // Inactive before the routine starts, so not even a move writes its end value, unlike a
        // move whose target goes inactive just before the last frame.
        target.SetActive(false);
        host_.StartRoutine(c.start(target));
        pump_.Step(20);
        EXPECT_EQ(c.read(target), before) << c.name;
    }
}

TEST_F(UiRoutineTest, DeactivatedMidWayItStopsWhereItIsAndOnTheLastFrameOnlyAMoveStillEnds) {
    for (const RoutineCase& c : Routines()) {
        GameObject& midway = world().CreateObject(c.name);
        midway.AddComponent<engine::ui::Image>().sprite = "Sprites/Any";
        host_.StartRoutine(c.start(midway));
        // Six of 16 steps are done here. The 20 frames that follow go well past the planned end,
        // so a routine that merely paused or still wrote its end value would be noticed, for moves
        // too.
        pump_.Step(5);
        midway.SetActive(false);
        const float stopped = c.read(midway);
        pump_.Step(20);
        EXPECT_EQ(c.read(midway), stopped) << c.name << ": deactivated mid-way";

        GameObject& atEnd = world().CreateObject(c.name);
        atEnd.AddComponent<engine::ui::Image>().sprite = "Sprites/Any";
        host_.StartRoutine(c.start(atEnd));
        pump_.Step(14);
        // Deactivated between the frame before the last and the last.
        atEnd.SetActive(false);
        const float last = c.read(atEnd);
        // The first of these frames is the sixteenth step, where a move writes its end value
        // despite the inactive target and the others keep what step 15 left. The second shows that
        // nothing changes afterwards.
        pump_.Step(2);
        EXPECT_EQ(c.read(atEnd), c.endsWhileInactive ? c.to : last)
            << c.name << ": inactive on the last frame";
    }
}

TEST_F(UiRoutineTest, TimeZeroSetsTheEndValueInOneStep) {
    // No frame is pumped in this test: with a time of zero the whole routine has to finish inside
    // StartRoutine.
    host_.StartRoutine(UI::ScaleAnimation(target_, {1, 1, 1}, {3, 3, 3}, 0));
    EXPECT_EQ(target_.GetTransform().localScale, (Vector3{3, 3, 3}));
    EXPECT_EQ(world().Routines().RunningCount(), 0u) << "ended without waiting a frame";
    host_.StartRoutine(UI::Wait(world(), 0));
    host_.StartRoutine(UI::SetAlphaAndWait(target_, 0.5f, 0));
    EXPECT_EQ(world().Routines().RunningCount(), 0u);
}

TEST_F(UiRoutineTest, ATargetDestroyedMidWayEndsTheRoutineWithoutTouchingIt) {
    for (const RoutineCase& c : Routines()) {
        GameObject& doomed = world().CreateObject(c.name);
        doomed.AddComponent<engine::ui::Image>().sprite = "Sprites/Any";
        host_.StartRoutine(c.start(doomed));
        pump_.Step(3);
        // The host lives on, so the routine isn't stopped along with its owner and has to notice
        // by itself that its target is gone. The count must be back at zero before the next case
        // starts, or that case would count this one too.
        world().Destroy(doomed);
        pump_.Step(20);
        EXPECT_EQ(world().Routines().RunningCount(), 0u) << c.name;
    }
}

TEST_F(UiRoutineTest, WaitAndSetAlphaAndWaitLastTheirTime) {
    target_.AddComponent<engine::ui::Image>().sprite = "Sprites/Any";
    GameObject& child = world().CreateObject("Child", &target_);
    child.AddComponent<engine::ui::Image>().sprite = "Sprites/Any";
    host_.StartRoutine(UI::SetAlphaAndWait(target_, 0.25f, 0.25f));
    EXPECT_EQ(target_.GetComponent<engine::ui::Image>()->color.a, 0.25f);
    EXPECT_EQ(child.GetComponent<engine::ui::Image>()->color.a, 1) << "the object alone";
    // Started in the same frame as the other wait, so both last 16 steps: two are running after
    // step 15 and none after step 16.
    host_.StartRoutine(UI::Wait(world(), 0.25f));
    pump_.Step(14);
    EXPECT_EQ(world().Routines().RunningCount(), 2u);
    pump_.Step();
    EXPECT_EQ(world().Routines().RunningCount(), 0u);
}

TEST_F(UiRoutineTest, TheBackgroundFadesInToItsDefaultAlpha) {
    target_.AddComponent<engine::ui::Image>().sprite = "Sprites/Any";
    host_.StartRoutine(UI::ShowBackgroundEnumerator(target_));
    EXPECT_GT(target_.GetComponent<engine::ui::Image>()->color.a, 0);
    // At 64 frames a second 0.8 s takes 52 steps, so 60 frames leave some to spare.
    pump_.Step(60);
    EXPECT_EQ(target_.GetComponent<engine::ui::Image>()->color.a, UI::DefaultBackgroundAlpha)
        << "after 0.8 s";
}

TEST(GameObjectExtentionsTest, AnImageWithoutASpriteKeepsItsColourAndItsChildrenStillFollow) {
    support::FramePump pump;
    GameObject& panel = pump.GetWorld().CreateObject("Panel");
    auto& plain = panel.AddComponent<engine::ui::Image>();
    GameObject& icon = pump.GetWorld().CreateObject("Icon", &panel);
    icon.AddComponent<engine::ui::Image>().sprite = "Sprites/Icon";
    GameObjectExtentions::SetAlpha(panel, 0.5f);
    EXPECT_EQ(plain.color.a, 1);
    EXPECT_EQ(icon.GetComponent<engine::ui::Image>()->color.a, 0.5f);
    // With the last argument true the call stops at the panel, whose image has no sprite, so
    // nothing changes and the icon keeps the 0.5 of the call before.
    GameObjectExtentions::SetAlpha(panel, 0.2f, true);
    EXPECT_EQ(icon.GetComponent<engine::ui::Image>()->color.a, 0.5f) << "only this object";
}

} // namespace
