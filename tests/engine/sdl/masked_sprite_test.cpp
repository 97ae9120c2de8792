#include "engine/drawing/sprite_renderer.h"
#include "engine/sdl/offscreen_renderer.h"
#include "engine/sdl/sdl_font.h"
#include "tests/support/frame_pump.h"
#include "tests/support/temp_content_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

constexpr Rgba White{255, 255, 255, 255};

// A unit flashing white as a hit shows it: its renderer draws a plain white square sprite through
// a mask of its own picture. The picture (100x100, one world unit) is an opaque square at its top
// left, a soft shadow at its bottom right and nothing else; drawn at 1.5 units it spans 150 pixels
// about the centre of a 200x200 screen of 100 pixels a unit.
class MaskedSpriteTest : public ::testing::Test {
protected:
    MaskedSpriteTest() {
        std::filesystem::create_directories(content.Root() / "Sprites");
        std::ofstream(content.Root() / "Sprites/Flash.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">)"
            << R"(<rect x="0" y="0" width="16" height="16" fill="#ffffff"/></svg>)";
        std::ofstream(content.Root() / "Sprites/Unit.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
            << R"(<rect x="10" y="10" width="30" height="30" fill="#208040"/>)"
            << R"(<rect x="60" y="60" width="30" height="30" fill="#000000" fill-opacity="0.2"/></svg>)";
        content.Rebuild();
        World& world = pump.GetWorld();
        world.MainCamera().SetScreenSize(200, 200);
        world.MainCamera().SetOrthographicSize(1);
        GameObject& unit = world.CreateObject("Unit");
        renderer = &unit.AddComponent<drawing::SpriteRenderer>();
        renderer->drawSize = Vector2{1.5f, 1.5f};
        renderer->sprite = "Sprites/Flash";
        renderer->maskInteraction = drawing::SpriteMaskInteraction::VisibleInsideMask;
        unit.AddComponent<drawing::SpriteMask>().sprite = "Sprites/Unit";
    }

    void Draw() {
        ui::DrawList list;
        pump.GetWorld().BuildDrawList(list);
        offscreen.Draw(list);
    }

    support::TempContentFolder content;
    SdlFont font;
    support::FramePump pump;
    OffscreenRenderer offscreen{font};
    drawing::SpriteRenderer* renderer = nullptr;
};

TEST_F(MaskedSpriteTest, TheFlashIsWhiteInsideThePicturesShapeAndLeavesTheRestOfItsRectUntouched) {
    Draw();
    const Rgba background = offscreen.PixelAt(5, 5);
    // The picture's square lies at 40..85 on screen, its shadow at 115..160.
    EXPECT_EQ(offscreen.PixelAt(60, 60), White) << "inside the shape";
    EXPECT_EQ(offscreen.PixelAt(45, 80), White) << "near the shape's corner";
    EXPECT_EQ(offscreen.PixelAt(140, 60), background) << "inside the rect, outside the shape";
    EXPECT_EQ(offscreen.PixelAt(30, 160), background) << "inside the rect, outside the shape";
    EXPECT_EQ(offscreen.PixelAt(140, 140), background) << "a soft shadow is no part of the shape";

    renderer->flipX = true;
    Draw();
    EXPECT_EQ(offscreen.PixelAt(140, 60), White) << "the shape mirrors with its renderer";
    EXPECT_EQ(offscreen.PixelAt(60, 60), background);
}

TEST_F(MaskedSpriteTest, TheCutPictureIsMadeOncePerSizeAndReusedWhereverTheUnitMoves) {
    Draw();
    pump.GetWorld().Find("Unit")->GetTransform().localPosition = {0.25f, 0.125f, 0};
    Draw();
    EXPECT_EQ(offscreen.GetCounts().masked.misses, 1u);
    EXPECT_EQ(offscreen.GetCounts().masked.hits, 1u);
    EXPECT_EQ(offscreen.PixelAt(60 + 25, 60 - 12), White) << "the shape moved with the unit";

    renderer->drawSize = Vector2{1, 1};
    Draw();
    EXPECT_EQ(offscreen.GetCounts().masked.misses, 2u) << "cut anew at a new size";
}

} // namespace
} // namespace engine::sdl
