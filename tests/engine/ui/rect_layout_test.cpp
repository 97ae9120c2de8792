/*
 * Checks how anchors, pivots, sizes and scales turn into rectangles on the screen. Most tests set
 * up a screen canvas, place objects by a RectSpec, pump a frame for the layout and compare the
 * pixel rect that ScreenRectOf gives. Resizes and changed positions take effect in the next pumped
 * frame, hence the repeated steps. Specs are in canvas units with y upwards; expected rects are in
 * pixels, measured from the screen's top left. A few checks use a RectTransform, Canvas or
 * ScaleToFit on its own, without a world.
 */
#include "engine/rect.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scale_to_fit.h"
#include "engine/ui/screen_rect.h"
#include "tests/support/frame_pump.h"
#include "tests/support/ui_builder.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

using support::RectSpec;

// The tolerance of a hundredth of a pixel absorbs float rounding from scales and anchor fractions.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& message) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << message;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << message;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << message;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << message;
}

struct LayoutCase {
    const char* name;
    // Read in the order anchor minimum, anchor maximum, pivot, anchored position, size delta. The
    // size delta is added to the span between the anchors, so it is the full size where they
    // coincide and an inset when negative on a stretched rect.
    RectSpec spec;
    // On a 640x960 screen (scale 0.5) and a 1280x2560 one (scale 1, 320 spare canvas units above
    // and below the reference).
    Rect small;
    Rect tall;
};

TEST(RectLayoutTest, AnchorsPivotsSizeDeltaAndOffsetsPlaceTheRectAtEitherScreenSize) {
    // Worked for "right half, moved left" on the small screen: the anchors span canvas x
    // 640..1280, and the pivot on the right edge moves to 1240. The rect starts at 600, which is
    // 300 pixels at scale 0.5, and is 640 units or 320 pixels wide.
    const LayoutCase cases[] = {
        {"centred, fixed size",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}},
         {270, 455, 100, 50},
         {540, 1230, 200, 100}},
        {"stretched over the parent",
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
         {0, 0, 640, 960},
         {0, 0, 1280, 2560}},
        {"stretched with a 20-unit inset",
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}},
         {10, 10, 620, 940},
         {20, 20, 1240, 2520}},
        {"bottom-left corner, pivot at its own corner",
         {{0, 0}, {0, 0}, {0, 0}, {10, 30}, {100, 50}},
         {5, 920, 50, 25},
         {10, 2480, 100, 50}},
        {"top edge band, pivot at its top",
         {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 120}},
         {0, 5, 640, 60},
         {0, 10, 1280, 120}},
        {"right half, moved left",
         {{0.5f, 0}, {1, 1}, {1, 0.5f}, {-40, 0}, {0, 0}},
         {300, 0, 320, 960},
         {600, 0, 640, 2560}},
    };
    for (const LayoutCase& c : cases) {
        support::FramePump pump;
        World& world = pump.GetWorld();
        GameObject& canvas = support::MakeScreenCanvas(world, 640, 960);
        GameObject& panel = support::MakeUiObject(world, canvas, "Panel", c.spec);
        pump.Step();
        ExpectRect(*ScreenRectOf(panel), c.small, std::string(c.name) + " at 640x960");

        // The same world is resized rather than built anew, so the second rect also shows that an
        // existing layout follows the screen.
        world.MainCamera().SetScreenSize(1280, 2560);
        pump.Step();
        ExpectRect(*ScreenRectOf(panel), c.tall, std::string(c.name) + " after the resize to 1280x2560");
    }
}

TEST(RectLayoutTest, OffsetsAreTheCornersRelativeToTheAnchors) {
    RectTransform rect;
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    // An off-centre pivot makes a mix-up of position and size visible: setting one corner has to
    // change both while the other corner stays put. The size delta is the maximum less the
    // minimum, -30 - 20 = -50 across and -40 - 10 = -50 up.
    rect.pivot = {0.25f, 0.5f};
    rect.SetOffsetMin({20, 10});
    rect.SetOffsetMax({-30, -40});
    EXPECT_EQ(rect.OffsetMin(), (Vector2{20, 10}));
    EXPECT_EQ(rect.OffsetMax(), (Vector2{-30, -40}));
    EXPECT_EQ(rect.sizeDelta, (Vector2{-50, -50}));
}

TEST(RectLayoutTest, ChildrenFollowTheirParentsRectAndScale) {
    support::FramePump pump;
    World& world = pump.GetWorld();
    GameObject& canvas = support::MakeScreenCanvas(world, 640, 960);
    GameObject& panel =
        support::MakeUiObject(world, canvas, "Panel", {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 300}});
    // The parent's scale also applies to the child's size. The shared corner at canvas (900, 700)
    // is screen (450, 610), so the 50x20 pixel child starts at x 400.
    panel.GetTransform().localScale = {2, 2, 1};
    GameObject& corner =
        support::MakeUiObject(world, panel, "Corner", {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 20}});
    pump.Step();
    // The panel spans canvas x 100..900 and y 100..700 (scaled about its lower-left pivot); its
    // upper-right corner child is 100x40 canvas units ending there.
    ExpectRect(*ScreenRectOf(corner), {400, 610, 50, 20}, "the corner child");
}

TEST(RectLayoutTest, APositionSetOnTheTransformMovesTheAnchoredPosition) {
    support::FramePump pump;
    World& world = pump.GetWorld();
    GameObject& canvas = support::MakeScreenCanvas(world, 640, 960);
    GameObject& badge =
        support::MakeUiObject(world, canvas, "Badge", {{1, 1}, {1, 1}, {0.5f, 0.5f}, {-50, -50}, {100, 100}});
    pump.Step();
    // The canvas is 1280 units wide, so its right edge, where the badge is anchored, is 640 from
    // the centre.
    const Vector3 laidOut = badge.GetTransform().localPosition;
    EXPECT_FLOAT_EQ(laidOut.x, 640 - 50)
        << "local positions are relative to the parent's pivot, the canvas centre";

    // Writes the transform behind the rect's back. The next layout has to take the shift of -100
    // over into the anchored position, -50 - 100 = -150, instead of overwriting it.
    badge.GetTransform().localPosition = {laidOut.x - 100, laidOut.y, 0};
    pump.Step();
    EXPECT_EQ(badge.GetComponent<RectTransform>()->anchoredPosition, (Vector2{-150, -50}));
    // The canvas grows from 1920 to 2560 units in height, so the badge's local y has to change
    // although nobody set it. The layout must not take that for a move by the caller.
    world.MainCamera().SetScreenSize(1280, 2560);
    pump.Step();
    EXPECT_EQ(badge.GetComponent<RectTransform>()->anchoredPosition, (Vector2{-150, -50}))
        << "a resize keeps the anchored position, so the badge stays by its corner";
    ExpectRect(*ScreenRectOf(badge), {1280 - 200, 0, 100, 100}, "badge after the resize");
}

TEST(RectLayoutTest, ALocalPositionSetOnTheRectHoldsFromTheFirstLayoutOn) {
    support::FramePump pump;
    World& world = pump.GetWorld();
    GameObject& canvas = support::MakeScreenCanvas(world, 640, 960);
    GameObject& popup =
        support::MakeUiObject(world, canvas, "Popup", {{0, 1}, {0, 1}, {0.5f, 1}, {0, 0}, {100, 50}});
    // Inactive through the first frame, so the popup has not been laid out yet when its position
    // is set.
    popup.SetActive(false);
    pump.Step();
    popup.SetActive(true);
    popup.GetComponent<RectTransform>()->SetLocalPosition({-100, 200});
    pump.Step();
    // The anchor is at (-640, 960) from the canvas centre, which gives (540, -760). The pivot is
    // the middle of the top edge, so the left edge is at 490 units, or 245 pixels, and the top at
    // 760 units, or 380 pixels.
    EXPECT_EQ(popup.GetComponent<RectTransform>()->anchoredPosition, (Vector2{-100 + 640, 200 - 960}))
        << "from the canvas's top-left corner, its anchors";
    ExpectRect(*ScreenRectOf(popup), {245, 380, 50, 25}, "where it was put, at once");
}

// The reference is 1280x1920. By default the smaller ratio wins: 1920x1080 gives 1.5 across and
// 0.5625 up, so 0.5625. Matching on width takes the 1.5 instead.
TEST(RectLayoutTest, TheCanvasScalesTheReferenceResolutionIntoTheScreen) {
    Canvas canvas;
    EXPECT_FLOAT_EQ(canvas.ScaleFactorFor({640, 960}), 0.5f) << "the design's own aspect";
    EXPECT_FLOAT_EQ(canvas.ScaleFactorFor({1920, 1080}), 1080.0f / 1920) << "landscape: the height decides";
    EXPECT_FLOAT_EQ(canvas.ScaleFactorFor({0, 960}), 1) << "a minimised window divides by nothing";
    canvas.scaleMode = CanvasScaleMode::MatchWidthOrHeight;
    canvas.matchWidthOrHeight = 0;
    EXPECT_FLOAT_EQ(canvas.ScaleFactorFor({1920, 1080}), 1.5f) << "matched on width";
}

TEST(RectLayoutTest, AContentTallerThanItsRoomIsDrawnScaledDownIntoItAndAtFullSizeWhereItFits) {
    support::FramePump pump;
    World& world = pump.GetWorld();
    GameObject& canvas = support::MakeScreenCanvas(world, 640, 960);
    // 1000 canvas units tall between its anchors, for a content of 1250: drawn at 0.8.
    GameObject& panel = support::MakeUiObject(world, canvas, "Panel",
                                              {{0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {1000, -920}});
    // A content size of 0 in one direction asks for nothing there, so only the height limits the
    // scale.
    panel.AddComponent<ScaleToFit>().contentSize = {0, 1250};
    GameObject& top =
        support::MakeUiObject(world, panel, "Top", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -50}, {400, 100}});
    GameObject& bottom =
        support::MakeUiObject(world, panel, "Bottom", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 50}, {400, 100}});
    pump.Step();
    ExpectRect(*ScreenRectOf(panel), {70, 230, 500, 500}, "the panel keeps its place");
    // Offset and size both shrink by 0.8: 50 units below the panel's top become 40, or 20 pixels,
    // giving 230 + 20 = 250. The 400x100 part becomes 320x80 units, or 160x40 pixels.
    ExpectRect(*ScreenRectOf(top), {240, 250, 160, 40}, "the top part, scaled from the panel's top");
    ExpectRect(*ScreenRectOf(bottom), {240, 670, 160, 40}, "the bottom part, from its bottom");

    world.MainCamera().SetScreenSize(1280, 2560);
    pump.Step();
    ExpectRect(*ScreenRectOf(top), {440, 510, 400, 100}, "1640 units of room: full size");

    ScaleToFit fit;
    fit.contentSize = {500, 1000};
    // The ratios are 250 / 500 = 0.5 and 800 / 1000 = 0.8.
    EXPECT_FLOAT_EQ(fit.FactorFor({250, 800}), 0.5f) << "the tighter direction decides";
    EXPECT_FLOAT_EQ(fit.FactorFor({600, 1200}), 1) << "never drawn larger";
    EXPECT_FLOAT_EQ(fit.FactorFor({0, 800}), 1) << "an empty rect draws nothing to fit";
    fit.contentSize = {0, 1000};
    EXPECT_FLOAT_EQ(fit.FactorFor({10, 1000}), 1) << "no width asked for";
}

TEST(RectLayoutTest, InactiveObjectsHaveNoScreenRect) {
    support::FramePump pump;
    World& world = pump.GetWorld();
    GameObject& canvas = support::MakeScreenCanvas(world, 640, 960);
    GameObject& panel = support::MakeUiObject(world, canvas, "Panel");
    GameObject& hidden = world.CreateObject("Plain");
    hidden.AddComponent<RectTransform>();
    pump.Step();
    EXPECT_TRUE(ScreenRectOf(panel).has_value());
    EXPECT_FALSE(ScreenRectOf(hidden).has_value()) << "not under any canvas";
    // No frame is pumped after this: the query itself must notice the inactive object although the
    // last layout still included it.
    panel.SetActive(false);
    EXPECT_FALSE(ScreenRectOf(panel).has_value());
}

} // namespace
} // namespace engine::ui
