/*
 * Checks the list of draw commands a world produces for sprites, images, masks and text. Tests set
 * up objects, build the list and compare its order and its rectangles in screen pixels, where y
 * grows downwards. World sprites pass through the camera, at 100 pixels per unit in these tests,
 * and come before the canvases, whose units are half a pixel on the 640 by 960 screen. The list is
 * built again after a change, so the tests can also see what a disabled renderer, a turned object
 * or an altered text does to it.
 */
#include "engine/drawing/sprite_renderer.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "tests/support/frame_pump.h"
#include "tests/support/temp_content_folder.h"
#include "tests/support/ui_builder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace engine::ui {
namespace {

using Kind = DrawCommand::Kind;
using support::RectSpec;

// The tolerance is a hundredth of a pixel. The same check is used for source rectangles, whose
// values are fractions of the sprite.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& message) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << message;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << message;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << message;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << message;
}

class DrawListTest : public ::testing::Test {
protected:
    // Writes two sprites, each with a record that adds what the drawing does not say. Unit is 100
    // by 200 with its pivot at the bottom centre. Frame is 100 by 100 with a border of 20 on each
    // side, which is what slicing relies on.
    DrawListTest() {
        std::filesystem::create_directories(content_.Root() / "Sprites");
        std::ofstream(content_.Root() / "Sprites/Unit.svg") << R"(<svg width="100" height="200"></svg>)";
        std::ofstream(content_.Root() / "Sprites/Frame.svg") << R"(<svg width="100" height="100"></svg>)";
        content_.WriteRecord("Sprites/Unit.sprite",
                             nlohmann::json::parse(R"({"pivot": {"x": 0.5, "y": 0}})"));
        content_.WriteRecord(
            "Sprites/Frame.sprite",
            nlohmann::json::parse(R"({"border": {"left": 20, "top": 20, "right": 20, "bottom": 20}})"));
        content_.Rebuild();
    }

    World& world() { return pump_.GetWorld(); }

    // Starts from an empty list on each call, so commands of an earlier build cannot add to the
    // counts.
    DrawList Build() {
        DrawList list;
        world().BuildDrawList(list);
        return list;
    }

    support::TempContentFolder content_;
    support::FramePump pump_;
};

TEST_F(DrawListTest, SpritesDrawThroughTheCameraInSortingOrderBeforeTheCanvases) {
    // 640x960 screen, orthographic size 4.8: 100 pixels per world unit, the origin at the centre.
    world().MainCamera().SetScreenSize(640, 960);
    world().MainCamera().SetOrthographicSize(4.8f);
    // Created first but given the higher sorting order, so creation order alone would put it in
    // the wrong place. At scale 1 its bottom centre is at the screen's centre (320, 480), which
    // gives x = 320 - 50 = 270 and y = 480 - 200 = 280.
    GameObject& front = world().CreateObject("Front");
    auto& frontRenderer = front.AddComponent<drawing::SpriteRenderer>();
    frontRenderer.sprite = "Sprites/Unit";
    frontRenderer.sortingOrder = 2;
    GameObject& back = world().CreateObject("Back");
    back.GetTransform().localPosition = {1, -1, 0};
    // The negative x scale mirrors the sprite. The quad reports this through flipX and keeps a
    // positive width: 100 * 2 = 200 wide, 200 * 2 = 400 high, with its left edge at 420 - 100 =
    // 320 and its top at 580 - 400 = 180.
    back.GetTransform().localScale = {-2, 2, 1};
    auto& backRenderer = back.AddComponent<drawing::SpriteRenderer>();
    backRenderer.sprite = "Sprites/Unit";
    GameObject& canvas = support::MakeScreenCanvas(world(), 640, 960);
    support::MakeUiObject(world(), canvas, "Fill").AddComponent<Image>().color = {0, 0, 1, 1};

    const DrawList list = Build();
    EXPECT_EQ(list.screenWidth, 640);
    ASSERT_EQ(list.commands.size(), 3u);
    const DrawQuad& first = list.commands[0].quad;
    EXPECT_EQ(first.spriteAddress, "Sprites/Unit");
    // Scaled by 2 and flipped, its pivot (bottom centre) at world (1, -1) = screen (420, 580).
    ExpectRect(first.destination, {320, 180, 200, 400}, "the back sprite");
    EXPECT_TRUE(first.flipX);
    ExpectRect(list.commands[1].quad.destination, {270, 280, 100, 200}, "the front sprite over it");
    EXPECT_EQ(list.commands[2].quad.spriteAddress, "") << "the canvas's plain fill comes last";
    EXPECT_EQ(list.commands[2].quad.color, (Color{0, 0, 1, 1}));

    frontRenderer.SetEnabled(false);
    EXPECT_EQ(Build().commands.size(), 2u) << "a disabled renderer draws nothing";
}

TEST_F(DrawListTest, AMaskedSpriteCarriesItsMaskLaidOutAtTheRenderersSizeInTheQuadsUnturnedFrame) {
    world().MainCamera().SetScreenSize(640, 960);
    world().MainCamera().SetOrthographicSize(4.8f);
    GameObject& unit = world().CreateObject("Unit");
    auto& renderer = unit.AddComponent<drawing::SpriteRenderer>();
    // Pivot at the bottom centre; the mask's sprite has its pivot at its centre.
    renderer.sprite = "Sprites/Unit";
    // Two units are 200 pixels, replacing the sprite's own 100 by 200. The mask has no size of its
    // own here and is laid out at this one.
    renderer.drawSize = Vector2{2, 2};
    renderer.maskInteraction = drawing::SpriteMaskInteraction::VisibleInsideMask;
    EXPECT_TRUE(Build().commands.empty()) << "shown only inside a mask, and there is none";
    // Centred on the object's origin at screen (320, 480), the mask covers y from 380 to 580,
    // while the quad stands on that point and covers 280 to 480.
    unit.AddComponent<drawing::SpriteMask>().sprite = "Sprites/Frame";

    // The destination is the quad before its own turn, so it keeps its size at any angle and just
    // its place changes.
    struct Case {
        float rotation;
        Rect destination;
        const char* what;
    };
    // The mask lies 100 pixels below the quad before the quad turns; turned a quarter about the
    // object's origin, the quad moves and its mask with it.
    for (const Case& test :
         {Case{0, {220, 280, 200, 200}, "unturned"}, Case{90, {120, 380, 200, 200}, "turned"}}) {
        // The quad's centre lies 100 pixels above the origin, at (320, 380). A quarter turn about
        // the origin takes it to (220, 480), so the unturned rectangle starts at (120, 380).
        unit.GetTransform().localRotationZ = test.rotation;
        const DrawList list = Build();
        ASSERT_EQ(list.commands.size(), 1u) << "no clips: the mask's pixels bound it";
        const DrawQuad& quad = list.commands[0].quad;
        ExpectRect(quad.destination, test.destination, test.what);
        EXPECT_EQ(quad.mask.spriteAddress, "Sprites/Frame");
        // The offset of 100 pixels stays downwards even for the turned object, because the mask's
        // area is given in the quad's frame before the turn and turns along with it.
        ExpectRect(quad.mask.area, {test.destination.x, test.destination.y + 100, 200, 200}, test.what);
    }
}

TEST_F(DrawListTest, ImagesSliceByTheirBorderFillFromAnEdgeAndMasksClipWhatLiesUnderThem) {
    GameObject& canvas = support::MakeScreenCanvas(world(), 640, 960);
    // The last pair is the size: 400 by 200 units become 200 by 100 pixels, and with the anchors
    // at the bottom left the top edge is at 960 - 100 = 860.
    GameObject& frame =
        support::MakeUiObject(world(), canvas, "Frame", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 200}});
    auto& sliced = frame.AddComponent<Image>();
    sliced.sprite = "Sprites/Frame";
    sliced.type = ImageType::Sliced;
    frame.AddComponent<RectMask>();
    // A child of the masked frame, 300 by 50 pixels in full. Filled to a quarter it is 75 wide,
    // and its source is cut by the same share, so the picture is cropped and not squeezed.
    GameObject& bar =
        support::MakeUiObject(world(), frame, "Bar", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {600, 100}});
    auto& filled = bar.AddComponent<Image>();
    filled.sprite = "Sprites/Frame";
    filled.type = ImageType::Filled;
    filled.fillAmount = 0.25f;

    const DrawList list = Build();
    // Nine slices of the frame, the clip's push, the bar, and the clip's pop. The frame's own
    // image comes before the push, so its mask clips its children and not itself.
    ASSERT_EQ(list.commands.size(), 9u + 1 + 1 + 1);
    // On screen the frame is 200x100 at the bottom left; its corners stay 10 pixels (20 units).
    ExpectRect(list.commands[0].quad.destination, {0, 860, 10, 10}, "top-left corner");
    // The border of 20 on a sprite 100 wide is 0.2 of it. Slices run row by row from the top left,
    // so index 4 is the middle: 200 - 2 * 10 = 180 wide and 100 - 2 * 10 = 80 high.
    ExpectRect(list.commands[0].quad.source, {0, 0, 0.2f, 0.2f}, "top-left corner's part of the sprite");
    ExpectRect(list.commands[4].quad.destination, {10, 870, 180, 80}, "the stretched middle");
    ASSERT_EQ(list.commands[9].kind, Kind::Clip);
    EXPECT_TRUE(list.commands[9].clip.push);
    ExpectRect(list.commands[9].clip.area, {0, 860, 200, 100}, "the mask's clip");
    ExpectRect(list.commands[10].quad.destination, {0, 910, 75, 50}, "a quarter of the bar");
    ExpectRect(list.commands[10].quad.source, {0, 0, 0.25f, 1}, "the bar's left quarter");
    EXPECT_EQ(list.commands[11].kind, Kind::Clip);
    EXPECT_FALSE(list.commands[11].clip.push);
}

TEST_F(DrawListTest, AFocusedImageTakesItsLabelOverTheCanvasAndTheRestStaysInOrder) {
    GameObject& canvas = support::MakeScreenCanvas(world(), 640, 960);
    GameObject& button = support::MakeUiObject(world(), canvas, "Button");
    auto& image = button.AddComponent<Image>();
    // This material moves the button and its label behind everything else in the list, so they are
    // drawn over the overlay although the overlay is the canvas's last child.
    image.material = ImageMaterial::Focus;
    const RectSpec wide{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 100}};
    support::MakeUiObject(world(), button, "Label", wide).AddComponent<Text>().SetText("Battle!");
    support::MakeUiObject(world(), canvas, "Other", wide).AddComponent<Text>().SetText("Stage");
    support::MakeUiObject(world(), canvas, "Overlay").AddComponent<Image>().color = {0, 0, 0, 0.75f};

    const DrawList list = Build();
    ASSERT_EQ(list.commands.size(), 4u);
    // "Stage" and the overlay keep the order of the hierarchy; just the focused pair has moved.
    EXPECT_EQ(list.commands[0].text.utf8, "Stage");
    EXPECT_EQ(list.commands[1].quad.color, (Color{0, 0, 0, 0.75f})) << "the overlay";
    EXPECT_EQ(list.commands[2].kind, Kind::Quad) << "the focused button over it";
    EXPECT_EQ(list.commands[3].text.utf8, "Battle!") << "and its label on the button";
}

TEST_F(DrawListTest, TextIsLaidOutOnlyWhenItsStringSizeOrRectChanges) {
    GameObject& canvas = support::MakeScreenCanvas(world(), 640, 960);
    GameObject& label =
        support::MakeUiObject(world(), canvas, "Label", {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {400, 200}});
    auto& text = label.AddComponent<Text>();
    text.fontSize = 40;
    // The colour tag splits the string into two runs, each a command of its own, and the tag
    // itself is not drawn.
    text.SetText("Gold <color=#ffcc00>120</color>");

    DrawList list = Build();
    ASSERT_EQ(list.commands.size(), 2u);
    // Scale 0.5: 20-pixel glyphs, 10 pixels wide each with the fixed-advance measurer.
    EXPECT_EQ(list.commands[0].text.utf8, "Gold ");
    EXPECT_EQ(list.commands[0].text.position, (Vector2{0, 0}));
    EXPECT_FLOAT_EQ(list.commands[0].text.pixelSize, 20);
    EXPECT_EQ(list.commands[1].text.utf8, "120");
    // "Gold " has five glyphs with its space, so the second run starts at 5 * 10 = 50 pixels.
    EXPECT_EQ(list.commands[1].text.position, (Vector2{50, 0}));
    // The green byte is 0xcc, which is 204, and 204 / 255 = 0.8.
    EXPECT_EQ(list.commands[1].text.color, (Color{1, 0.8f, 0, 1}));

    // Taken after the first build, which has already laid the text out. Later checks compare with
    // this value because the counter is not tied to one text.
    const std::uint64_t before = TextLayoutCount();
    text.color.a = 0.5f;
    pump_.Step(3);
    Build();
    EXPECT_EQ(TextLayoutCount(), before) << "a colour change and unchanged frames lay nothing out";
    // Setting a new string costs one layout, on top of none for the colour change and the frames
    // before it.
    text.SetText("Gold 121");
    Build();
    EXPECT_EQ(TextLayoutCount(), before + 1);
    world().MainCamera().SetScreenSize(1280, 1920);
    Build();
    EXPECT_EQ(TextLayoutCount(), before + 2) << "a resize changes the rect on screen";
}

} // namespace
} // namespace engine::ui
