/*
 * Checks the way from raw input to a click: events are queued on Input, a latch turns them into
 * the state of one frame, the camera maps screen points to the world, and click targets react to
 * press and release. The first tests call Latch by hand. The later ones let the pump's Step do it,
 * so an event has to be queued before the step that should show it. In the click tests the
 * callbacks append target names to a list in the fixture, which shows who was clicked and how
 * often.
 */
#include "engine/camera.h"
#include "engine/click_target.h"
#include "engine/input.h"
#include "engine/world.h"
#include "tests/support/frame_pump.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using ::testing::ElementsAre;

TEST(InputTest, AKeyIsDownForTheOneFrameAfterItArrived) {
    Input input;
    input.PressKey(BackKey);
    EXPECT_FALSE(input.KeyDown(Key::Escape)) << "nothing shows before the latch";
    input.Latch();
    // The key was pressed as BackKey and is read as Escape: both name the same key.
    EXPECT_TRUE(input.KeyDown(Key::Escape));
    EXPECT_FALSE(input.KeyDown(Key::Space));
    input.Latch();
    EXPECT_FALSE(input.KeyDown(Key::Escape));
}

TEST(InputTest, PointerDownHeldAndUpFollowTheLatchedEvents) {
    Input input;
    input.PressPointer({10, 20});
    input.Latch();
    EXPECT_TRUE(input.PointerDown());
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_FALSE(input.PointerUp());
    EXPECT_EQ(input.PointerPosition(), (Vector2{10, 20}));

    input.MovePointer({15, 25});
    input.Latch();
    // Down is an edge, true for the one latch that took in the press. Held is a state and lasts
    // until a release is latched.
    EXPECT_FALSE(input.PointerDown());
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_EQ(input.PointerPosition(), (Vector2{15, 25}));

    input.ReleasePointer({16, 26});
    input.Latch();
    EXPECT_TRUE(input.PointerUp());
    EXPECT_FALSE(input.PointerHeld());

    // A tap quicker than a frame still shows both edges.
    input.PressPointer({1, 1});
    input.ReleasePointer({1, 1});
    input.Latch();
    // Press and release arrived before the same latch, so both edges show in one frame while held
    // already reads false. The next latch clears both.
    EXPECT_TRUE(input.PointerDown());
    EXPECT_TRUE(input.PointerUp());
    EXPECT_FALSE(input.PointerHeld());
    input.Latch();
    EXPECT_FALSE(input.PointerDown());
    EXPECT_FALSE(input.PointerUp());
}

TEST(InputTest, TheWorldLatchesInputOncePerFrame) {
    support::FramePump pump;
    World& world = pump.GetWorld();
    world.GetInput().PressKey(BackKey);
    pump.Step();
    EXPECT_TRUE(world.GetInput().KeyDown(BackKey));
    // Nothing new was queued, so this step's own latch is what ends the key press.
    pump.Step();
    EXPECT_FALSE(world.GetInput().KeyDown(BackKey));
}

TEST(CameraTest, ScreenPointsMapToTheWorldThroughTheOrthographicView) {
    Camera camera;
    // The orthographic size is half the visible height: 5 gives 10 units over 1280 pixels, or 128
    // pixels per unit on both axes. Screen y grows downwards, so pixel row 0 lies at 2 + 5 = 7.
    // The point (488, 512) is 128 pixels right of and 128 above the centre (360, 640), which gives
    // (1 + 1, 2 + 1) = (2, 3).
    camera.SetPosition({1, 2, -10});
    camera.SetOrthographicSize(5);
    camera.SetScreenSize(720, 1280);
    struct Case {
        Vector2 screen;
        Vector3 world;
    };
    // 10 world units span 1280 pixels.
    const Case cases[] = {
        {{360, 640}, {1, 2, -10}},
        {{0, 0}, {1 - 360.0f / 128, 7, -10}},
        {{720, 1280}, {1 + 360.0f / 128, -3, -10}},
        {{488, 512}, {2, 3, -10}},
    };
    for (const Case& c : cases) {
        const Vector3 world = camera.ScreenToWorld(c.screen);
        EXPECT_NEAR(world.x, c.world.x, 1e-4) << c.screen.x << "," << c.screen.y;
        EXPECT_NEAR(world.y, c.world.y, 1e-4) << c.screen.x << "," << c.screen.y;
        EXPECT_FLOAT_EQ(world.z, c.world.z);
    }
    // The second argument is a distance added to the camera's z: -10 + 10 = 0.
    EXPECT_FLOAT_EQ(camera.ScreenToWorld({360, 640}, 10).z, 0);
}

TEST(CameraTest, RefusesSizesThatWouldBreakTheMapping) {
    Camera camera;
    ::testing::internal::CaptureStderr();
    camera.SetScreenSize(0, 1280);
    camera.SetOrthographicSize(0);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(errors, ::testing::HasSubstr("screen size"));
    EXPECT_THAT(errors, ::testing::HasSubstr("orthographic size"));
    // A refused value changes nothing, so a new camera still has its defaults of 720 pixels and
    // size 5.
    EXPECT_EQ(camera.ScreenWidth(), 720);
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 5);
}

class ClickTest : public ::testing::Test {
protected:
    // A target added later lies in front of the earlier ones where they overlap, so the order of
    // calls matters. The callback keeps its own copy of the name.
    ClickTarget& AddTarget(const std::string& name, Rect rect) {
        auto& target = world.CreateObject(name).AddComponent<ClickTarget>();
        target.SetScreenRect(rect);
        target.SetOnClick([this, name] { clicks.push_back(name); });
        return target;
    }
    // A step after each event puts press and release into separate frames, so the target has to
    // remember the press from one frame to the next.
    void Tap(Vector2 pressAt, Vector2 releaseAt) {
        world.GetInput().PressPointer(pressAt);
        pump.Step();
        world.GetInput().ReleasePointer(releaseAt);
        pump.Step();
    }

    std::vector<std::string> clicks;
    support::FramePump pump;
    World& world = pump.GetWorld();
};

TEST_F(ClickTest, AClickNeedsPressAndReleaseOverTheSameFrontMostTarget) {
    AddTarget("back", {0, 0, 100, 100});
    // A rect is given as x, y, width and height. This one covers 50 up to but not including 150 on
    // both axes, so (149, 149) hits it and (150, 150) does not.
    AddTarget("front", {50, 50, 100, 100});
    struct Case {
        Vector2 press;
        Vector2 release;
        std::vector<std::string> clicked;
    };
    const Case cases[] = {
        {{10, 10}, {20, 20}, {"back"}},
        {{60, 60}, {90, 90}, {"front"}}, // the overlap belongs to the later target
        {{10, 10}, {60, 60}, {}},        // released over another target
        {{10, 10}, {300, 300}, {}},      // released outside
        {{300, 300}, {10, 10}, {}},      // pressed outside
        {{149, 149}, {150, 150}, {}},    // the far edges are outside
    };
    for (const Case& c : cases) {
        // The targets stay for all cases, so the list is emptied to keep one case's clicks out of
        // the next.
        clicks.clear();
        Tap(c.press, c.release);
        EXPECT_EQ(clicks, c.clicked) << c.press.x << "," << c.press.y << " -> " << c.release.x << ","
                                     << c.release.y;
    }
}

TEST_F(ClickTest, HiddenOrNonInteractableTargetsDoNotClick) {
    ClickTarget& back = AddTarget("back", {0, 0, 100, 100});
    ClickTarget& front = AddTarget("front", {0, 0, 100, 100});
    front.SetInteractable(false);
    Tap({10, 10}, {10, 10});
    EXPECT_THAT(clicks, ::testing::IsEmpty())
        << "a target that is not interactable still covers the one behind";

    // An inactive target, unlike one that is merely not interactable, no longer covers what is
    // behind it.
    front.GetGameObject().SetActive(false);
    Tap({10, 10}, {10, 10});
    EXPECT_THAT(clicks, ElementsAre("back"));

    back.GetGameObject().SetActive(false);
    Tap({10, 10}, {10, 10});
    // Still the single entry of the tap before: with both targets inactive this tap added nothing.
    EXPECT_THAT(clicks, ElementsAre("back"));
}

TEST_F(ClickTest, ATargetDestroyedBetweenPressAndReleaseIsNotClicked) {
    ClickTarget& target = AddTarget("target", {0, 0, 100, 100});
    world.GetInput().PressPointer({10, 10});
    pump.Step();
    world.Destroy(target.GetGameObject());
    pump.Step();
    // Takes the same place on screen before the release. The press belonged to the destroyed
    // target and must not pass to this one.
    AddTarget("newcomer", {0, 0, 100, 100});
    world.GetInput().ReleasePointer({10, 10});
    pump.Step();
    EXPECT_THAT(clicks, ::testing::IsEmpty());
}

} // namespace
} // namespace engine
