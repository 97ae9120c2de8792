/*
 * Builds a template from the fixture's assets, pumps one frame and checks the draw list that comes
 * out of it. The whole path from loading through layout to drawing commands is covered without
 * rendering. Commands are looked up by sprite address or text, and their rects and positions are
 * compared in screen pixels.
 */
#include "engine/assets.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/draw_list.h"
#include "tests/support/captured_log.h"
#include "tests/support/frame_pump.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace engine::ui {
namespace {

void ExpectRect(const Rect& actual, const Rect& expected, const std::string& message) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << message;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << message;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << message;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << message;
}

// Gives the first match in draw order, or null if the sprite is not drawn. The pointer leads into
// the list, so it is good only while the list lives unchanged; the same holds for TextRun.
const DrawQuad* FirstQuadOf(const DrawList& list, const std::string& sprite) {
    for (const DrawCommand& command : list.commands) {
        if (command.kind == DrawCommand::Kind::Quad && command.quad.spriteAddress == sprite) {
            return &command.quad;
        }
    }
    return nullptr;
}

// Matches a command's whole text, so a string drawn in several pieces would not be found.
const DrawText* TextRun(const DrawList& list, const std::string& utf8) {
    for (const DrawCommand& command : list.commands) {
        if (command.kind == DrawCommand::Kind::Text && command.text.utf8 == utf8) {
            return &command.text;
        }
    }
    return nullptr;
}

// The template the offscreen screenshot draws: an image, a nine-sliced frame, a button, a clipped
// scroll list and texts in the four languages, at 640x960 (half the 1280x1920 design).
TEST(ScreenshotFixtureTest, TheFixtureBuildsAndListsItsQuadsTextsAndClipAtKnownPlaces) {
    // Captures from before the template is built, so that a failed build can print the logged
    // errors in its assertion.
    support::CapturedLog log;
    AssetSystem assets(CASTLE_CARDS_SCREENSHOT_FIXTURE);
    SetAssets(&assets);
    support::FramePump pump;
    World& world = pump.GetWorld();
    // Set before the template is built and laid out, since the expected pixels hold at this size
    // only.
    world.MainCamera().SetScreenSize(640, 960);
    ASSERT_NE(templates::InstantiateAddress(world, "Prefabs/Fixture/Screenshot"), nullptr)
        << ::testing::PrintToString(log.Texts(LogLevel::Error));
    pump.Step();
    DrawList list;
    world.BuildDrawList(list);
    EXPECT_EQ(list.screenWidth, 640);

    // Fatal, because front() may not be called on an empty list.
    ASSERT_FALSE(list.commands.empty());
    ExpectRect(list.commands.front().quad.destination, {0, 0, 640, 960}, "the background fill comes first");
    const DrawQuad* emblem = FirstQuadOf(list, "Sprites/Fixture/Emblem");
    ASSERT_NE(emblem, nullptr);
    ExpectRect(emblem->destination, {256, 40, 128, 128}, "the emblem");
    // A sliced image gives several quads with one sprite address, and the first of them is the
    // top-left corner. Its border of 24 units is 12 pixels at scale 0.5.
    const DrawQuad* frame = FirstQuadOf(list, "Sprites/Fixture/Panel");
    ASSERT_NE(frame, nullptr);
    ExpectRect(frame->destination, {70, 240, 12, 12}, "the frame's top-left corner keeps its 24-unit border");
    // Four corners, four edges and the centre. The count runs over the whole list, so a second
    // image with this sprite in the fixture would break it.
    const auto panelPieces =
        std::count_if(list.commands.begin(), list.commands.end(), [](const DrawCommand& c) {
            return c.kind == DrawCommand::Kind::Quad && c.quad.spriteAddress == "Sprites/Fixture/Panel";
        });
    EXPECT_EQ(panelPieces, 9) << "nine-sliced";
    const DrawQuad* button = FirstQuadOf(list, "Sprites/Fixture/Button");
    ASSERT_NE(button, nullptr);
    ExpectRect(button->destination, {200, 545, 14, 12}, "the button's top-left corner");

    // Clip commands that do not push are passed over, as the mask's area is read from the one that
    // opens it.
    const auto clip = std::find_if(list.commands.begin(), list.commands.end(), [](const DrawCommand& c) {
        return c.kind == DrawCommand::Kind::Clip && c.clip.push;
    });
    ASSERT_NE(clip, list.commands.end());
    ExpectRect(clip->clip.area, {70, 685, 500, 210}, "the list's mask");

    // These checks are not fatal, so one run reports all the texts that are missing.
    for (const char* text :
         {"Castle Cards", "¡Cartas del Castillo!", "城のカード", "城堡卡牌", "OK", "ゴブリン", "哥布林"}) {
        EXPECT_NE(TextRun(list, text), nullptr) << text;
    }
    // Looked up again with a fatal check, because the loop lets the test go on without this text
    // and the pointer is read next.
    const DrawText* japanese = TextRun(list, "城のカード");
    ASSERT_NE(japanese, nullptr);
    EXPECT_FLOAT_EQ(japanese->pixelSize, 32);
    EXPECT_NEAR(japanese->position.x, 240, 0.01f)
        << "centred in its 460-pixel line with the fixed-advance measurer";
    EXPECT_NEAR(japanese->position.y, 387.5f, 0.01f);
    SetAssets(nullptr);
}

} // namespace
} // namespace engine::ui
