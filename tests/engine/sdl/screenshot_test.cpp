/*
 * Takes a whole prefab through template loading, layout, draw list and offscreen rendering, then
 * samples the finished picture. The fixture's constructor does all of that once, so the tests only
 * read pixels at places they get from the laid-out objects. Assets and text measurer are installed
 * globally for the life of the fixture, and the same font serves both measuring and drawing, so
 * that text lands where the layout expects it.
 */
#include "engine/assets.h"
#include "engine/sdl/offscreen_renderer.h"
#include "engine/sdl/sdl_font.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/text_measurer.h"
#include "tests/support/captured_log.h"
#include "tests/support/frame_pump.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

constexpr Rgba Background{0x1b, 0x22, 0x33, 255};
constexpr Rgba ListBackground{0x11, 0x17, 0x22, 255};
constexpr Rgba ButtonFace{0xe0, 0xad, 0x48, 255};
constexpr Rgba EmblemBlue{0x34, 0x43, 0x6a, 255};

// The screenshot fixture (an image, a nine-sliced frame, a button, a clipped scroll list and texts
// in the four languages) laid out with the window's font and drawn offscreen at 640x960.
class ScreenshotTest : public ::testing::Test {
protected:
    // The order matters: assets and measurer must be installed before the prefab is instantiated,
    // and the screen size set before the layout uses it. The step runs a frame on the new objects
    // before the draw list is built from them.
    ScreenshotTest() {
        SetAssets(&assets);
        ui::SetTextMeasurer(&font);
        World& world = pump.GetWorld();
        world.MainCamera().SetScreenSize(640, 960);
        templates::InstantiateAddress(world, "Prefabs/Fixture/Screenshot");
        pump.Step();
        world.BuildDrawList(list);
        renderer.Draw(list);
    }
    // The body runs before the members are destroyed, so neither global is left pointing at a font
    // or asset system that is gone.
    ~ScreenshotTest() override {
        ui::SetTextMeasurer(nullptr);
        SetAssets(nullptr);
    }

    Rect ScreenRectOf(const char* name) {
        const GameObject* object = pump.GetWorld().Find(name);
        // This check does not stop the test, so a missing object must still give a value: an empty
        // rect.
        EXPECT_NE(object, nullptr) << name;
        return object != nullptr ? ui::ScreenRectOf(*object).value_or(Rect{}) : Rect{};
    }

    // Pixels of the area that are near the texts' colour (#f4ead2).
    int TextInkIn(const Rect& area) const {
        int ink = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
                const Rgba pixel = renderer.PixelAt(x, y);
                // The limits sit below #f4ead2 in each channel, so slightly blended glyph pixels
                // count too. The button's face does not: its green of 0xad stays under 0xb0.
                ink += pixel.r > 0xc0 && pixel.g > 0xb0 && pixel.b > 0x90 ? 1 : 0;
            }
        }
        return ink;
    }

    // Declared first so that it already captures while the other members and the constructor's
    // body load the fixture.
    const support::CapturedLog log;
    AssetSystem assets{CASTLE_CARDS_SCREENSHOT_FIXTURE};
    SdlFont font;
    support::FramePump pump;
    ui::DrawList list;
    OffscreenRenderer renderer{font};
};

TEST_F(ScreenshotTest, TheFixtureDrawsItsImageFrameButtonAndClippedListAtTheirPlaces) {
    // Stops at once on a logged error and prints it, since the pixel checks would say little about
    // the cause.
    ASSERT_TRUE(log.Texts(LogLevel::Error).empty()) << ::testing::PrintToString(log.Texts(LogLevel::Error));
    const std::filesystem::path folder = support::MakeTempFolder("castle-cards-screenshot-");
    ASSERT_EQ(renderer.SavePng(folder / "fixture.png"), std::nullopt);
    EXPECT_TRUE(std::filesystem::file_size(folder / "fixture.png") > 1000);
    // When the variable is set, the picture is copied to the path it holds, before the temporary
    // folder is removed.
    if (const char* keep = std::getenv("CASTLE_CARDS_KEEP_SCREENSHOT")) {
        std::filesystem::copy_file(folder / "fixture.png", keep,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    std::filesystem::remove_all(folder);

    EXPECT_EQ(renderer.PixelAt(5, 5), Background);
    EXPECT_EQ(renderer.PixelAt(320, 60), EmblemBlue) << "the emblem's disc, above its towers";
    const Rect button = ScreenRectOf("OkButton");
    EXPECT_EQ(
        renderer.PixelAt(static_cast<int>(button.x + 20), static_cast<int>(button.y + button.height / 2)),
        ButtonFace)
        << "the sliced button's left edge";
    const Rect frame = ScreenRectOf("Frame");
    EXPECT_EQ(renderer.PixelAt(static_cast<int>(frame.x + 30), static_cast<int>(frame.y + frame.height / 2)),
              EmblemBlue)
        << "the frame's middle, stretched";
    // One pixel inside the left edge, where a border stretched along with the middle would look no
    // different; the sample 30 pixels in is the one that shows the border has ended.
    EXPECT_EQ(renderer.PixelAt(static_cast<int>(frame.x + 1), static_cast<int>(frame.y + frame.height / 2)),
              (Rgba{0xc9, 0xa9, 0x4a, 255}))
        << "the frame's gold edge keeps its width";

    // The list's mask: the rows inside show, the fifth row below it does not.
    const Rect mask = ScreenRectOf("List");
    const Rect fifth = ScreenRectOf("Row4");
    // Guards the last check: if the sampled point lay inside the list, its colour would say
    // nothing about clipping.
    ASSERT_GT(fifth.y + 10, mask.y + mask.height) << "the fifth row lies below the fold";
    EXPECT_EQ(renderer.PixelAt(static_cast<int>(mask.x + 2), static_cast<int>(mask.y + 2)), ListBackground);
    EXPECT_EQ(renderer.PixelAt(320, static_cast<int>(fifth.y + 10)), Background) << "clipped away";
}

TEST_F(ScreenshotTest, TheJapaneseAndChineseTextsDrawTheirGlyphsInsideTheirRects) {
    for (const char* name : {"English", "Spanish", "Japanese", "Chinese"}) {
        const Rect area = ScreenRectOf(name);
        EXPECT_GT(TextInkIn(area), 150) << name << " drew glyphs";
        // Just outside, left and right of the centred line, nothing of it.
        EXPECT_EQ(TextInkIn({area.x - 10, area.y, 10, area.height}), 0) << name;
        EXPECT_EQ(TextInkIn({area.x + area.width, area.y, 10, area.height}), 0) << name;
    }
}

} // namespace
} // namespace engine::sdl
