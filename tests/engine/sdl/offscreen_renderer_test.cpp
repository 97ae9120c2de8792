/*
 * Draws small hand-made draw lists into an offscreen picture and checks single pixels of the
 * result, along with the hit and miss counts of the sprite and text caches. The helper functions
 * build one command each, and a test puts them into a list whose order matters, because a clip
 * applies to the commands that follow it until it is popped. Sprites are files written to a
 * temporary content folder, which is rebuilt before the first draw that uses them. Colours are
 * flat and sample points stay off blended edges, so most comparisons can be exact.
 */
#include "engine/sdl/offscreen_renderer.h"
#include "engine/sdl/sdl_font.h"
#include "tests/support/captured_log.h"
#include "tests/support/temp_content_folder.h"
#include "tests/support/temp_folder.h"

#include <SDL_image.h>
#include <fstream>
#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

using ui::DrawCommand;
using ui::DrawList;

constexpr Rgba Red{255, 0, 0, 255};
constexpr Rgba Blue{0, 0, 255, 255};
constexpr Rgba Background{10, 20, 30, 255};

DrawList Screen(int width, int height) {
    DrawList list;
    list.screenWidth = width;
    list.screenHeight = height;
    // The same colour as Background, given as fractions of 255; InkIn and the checks for untouched
    // pixels rely on the two staying equal.
    list.clearColor = {10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 1};
    return list;
}

DrawCommand Fill(Rect area, Color color) {
    DrawCommand command;
    command.quad.destination = area;
    command.quad.color = color;
    return command;
}

// The source is given in fractions of the sprite, not in pixels: {0, 0, 1, 1} is the whole picture
// and {0, 0, 0.5f, 1} its left half.
DrawCommand Sprite(std::string address, Rect area, Rect source = {0, 0, 1, 1}) {
    DrawCommand command;
    command.quad.spriteAddress = std::move(address);
    command.quad.destination = area;
    command.quad.source = source;
    return command;
}

DrawCommand Clip(Rect area) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Clip;
    command.clip.area = area;
    return command;
}

// Shares its kind with Clip; only the cleared push flag turns it into the end of the latest clip.
// Its area is left at the default.
DrawCommand Unclip() {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Clip;
    command.clip.push = false;
    return command;
}

DrawCommand Text(std::string utf8, Vector2 position, float size, Color color = {1, 1, 1, 1}) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Text;
    command.text = {std::move(utf8), position, size, color};
    return command;
}

// Pixels of the area that differ from the background.
int InkIn(const OffscreenRenderer& renderer, const SDL_Rect& area) {
    int ink = 0;
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
            ink += renderer.PixelAt(x, y) != Background ? 1 : 0;
        }
    }
    return ink;
}

class OffscreenRendererTest : public ::testing::Test {
protected:
    // A square SVG: the left half red, the right half blue.
    void WriteHalvesSvg(const std::string& address) {
        // An address may contain folders, as in UI/Halves, and an ofstream does not create them.
        std::filesystem::create_directories((content.Root() / address).parent_path());
        std::ofstream(content.Root() / (address + ".svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
            << R"(<rect x="0" y="0" width="5" height="10" fill="#ff0000"/>)"
            << R"(<rect x="5" y="0" width="5" height="10" fill="#0000ff"/></svg>)";
        // The stream above is a temporary, so the file is flushed and closed by the time the
        // content is rebuilt.
        content.Rebuild();
    }

    support::TempContentFolder content;
    SdlFont font;
    // Declared after the font it is built with, so it is destroyed before it.
    OffscreenRenderer renderer{font};
};

TEST_F(OffscreenRendererTest, FillsClipsAndTintsLandWhereTheListSays) {
    DrawList list = Screen(100, 80);
    // The blue fill spans x 40 to 79 and the clip x 50 to 59, so only those ten columns turn blue.
    // The last fill comes after the pop and lies outside the clip's columns, so it also shows that
    // the clip has ended.
    list.commands = {Fill({10, 10, 20, 20}, {1, 0, 0, 1}), Clip({50, 0, 10, 80}),
                     Fill({40, 40, 40, 10}, {0, 0, 1, 1}), Unclip(), Fill({0, 60, 10, 10}, {1, 1, 1, 0.5f})};
    renderer.Draw(list);

    EXPECT_EQ(renderer.PixelAt(5, 5), Background);
    EXPECT_EQ(renderer.PixelAt(10, 10), Red);
    EXPECT_EQ(renderer.PixelAt(29, 29), Red);
    EXPECT_EQ(renderer.PixelAt(30, 30), Background);
    EXPECT_EQ(renderer.PixelAt(45, 45), Background) << "left of the clip";
    EXPECT_EQ(renderer.PixelAt(55, 45), Blue);
    EXPECT_EQ(renderer.PixelAt(65, 45), Background) << "right of the clip";
    // At half alpha each channel lands midway: red at (255 + 10) / 2 = 132 and blue at (255 + 30)
    // / 2 = 142, with 2 of slack for rounding.
    const Rgba half = renderer.PixelAt(5, 65);
    EXPECT_NEAR(half.r, (255 + 10) / 2, 2) << "half-transparent white over the background";
    EXPECT_NEAR(half.b, (255 + 30) / 2, 2);
}

TEST_F(OffscreenRendererTest, NestedClipsIntersectAndAClipThatLeavesNothingShowsNothing) {
    DrawList list = Screen(100, 100);
    // The first two clips leave x 25 to 49 for the red fill. After one pop, x 0 to 49 meets x 60
    // to 69 and nothing remains; an empty intersection must hide the blue fill, not lift the
    // clipping. There are three pushes and four pops, so the last pop finds no clip left.
    list.commands = {Clip({0, 0, 50, 100}),
                     Clip({25, 0, 50, 100}),
                     Fill({0, 0, 100, 100}, {1, 0, 0, 1}),
                     Unclip(),
                     Clip({60, 0, 10, 100}),
                     Fill({0, 0, 100, 100}, {0, 0, 1, 1}),
                     Unclip(),
                     Unclip(),
                     Unclip()};
    renderer.Draw(list);
    EXPECT_EQ(renderer.PixelAt(20, 50), Background);
    EXPECT_EQ(renderer.PixelAt(30, 50), Red);
    EXPECT_EQ(renderer.PixelAt(60, 50), Background);
}

TEST_F(OffscreenRendererTest, AnSvgSpriteIsRasterisedAtItsDrawnSizeAndItsSourceRectPicksThePart) {
    WriteHalvesSvg("UI/Halves");
    DrawList list = Screen(200, 100);
    // The raster size is that of the whole sprite, not of the part shown: half of its width over
    // 40 pixels makes 80, so the second command needs an 80x80 raster beside the 100x100 one. That
    // gives the two misses counted below.
    list.commands = {Sprite("UI/Halves", {0, 0, 100, 100}),
                     // A fill bar at 50 %: only the left half of the sprite, in half the width.
                     Sprite("UI/Halves", {120, 0, 40, 80}, {0, 0, 0.5f, 1})};
    renderer.Draw(list);
    EXPECT_EQ(renderer.PixelAt(10, 50), Red);
    EXPECT_EQ(renderer.PixelAt(48, 50), Red) << "sharp up to the edge between the halves";
    EXPECT_EQ(renderer.PixelAt(52, 50), Blue);
    EXPECT_EQ(renderer.PixelAt(99, 99), Blue);
    EXPECT_EQ(renderer.PixelAt(125, 40), Red);
    EXPECT_EQ(renderer.PixelAt(158, 40), Red) << "the blue half is not shown";
    EXPECT_EQ(renderer.PixelAt(165, 40), Background);

    // Drawn again at the same sizes: both come from the cache; at a new size it is rasterised anew.
    renderer.Draw(list);
    EXPECT_EQ(renderer.GetCounts().sprites.misses, 2u);
    EXPECT_EQ(renderer.GetCounts().sprites.hits, 2u);
    // Only the first command changes size, so this draw adds one miss while the 80x80 raster is
    // reused.
    list.commands[0].quad.destination = {0, 0, 150, 100};
    renderer.Draw(list);
    EXPECT_EQ(renderer.GetCounts().sprites.misses, 3u);
}

TEST_F(OffscreenRendererTest, TheNinePiecesOfASlicedImageComeFromOneRasterOfTheWholeSprite) {
    WriteHalvesSvg("UI/Halves");
    // A border of a quarter of the sprite, 10 pixels on screen: the whole sprite is 40 pixels.
    const float xs[4] = {0, 10, 190, 200};
    // Neighbouring entries of xs and ys bound a piece on screen, and those of parts bound it in
    // the sprite. A corner covers 10 pixels for a quarter, so the whole is 40; the middle column
    // covers 180 pixels for a half, which taken by itself would ask for a 360 pixel wide raster.
    const float ys[4] = {0, 10, 50, 60};
    const float parts[4] = {0, 0.25f, 0.75f, 1};
    DrawList list = Screen(200, 60);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            list.commands.push_back(Sprite(
                "UI/Halves", {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]},
                {parts[column], parts[row], parts[column + 1] - parts[column], parts[row + 1] - parts[row]}));
        }
    }
    // A second image of the same sprite right after starts its own pieces.
    list.commands.push_back(Sprite("UI/Halves", {0, 0, 20, 20}));
    renderer.Draw(list);
    // One miss for all nine pieces and one for the 20x20 image after them.
    EXPECT_EQ(renderer.GetCounts().sprites.misses, 2u);
    // x = 25 lies 15 pixels into the 180 pixel middle column, at about 0.25 + 0.5 * 15 / 180 =
    // 0.29 of the sprite, still in its red half. It is also clear of the 20x20 image drawn on top.
    EXPECT_EQ(renderer.PixelAt(25, 30), Red) << "the left half stretched";
    EXPECT_EQ(renderer.PixelAt(195, 55), Blue) << "the right border";
}

TEST_F(OffscreenRendererTest, APngSpriteIsScaledFromItsOwnSize) {
    std::filesystem::create_directories(content.Root() / "UI");
    const SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(picture.get(), nullptr, SDL_MapRGBA(picture->format, 0, 0, 255, 255));
    ASSERT_EQ(IMG_SavePNG(picture.get(), (content.Root() / "UI/Blue.png").c_str()), 0);
    content.Rebuild();
    DrawList list = Screen(100, 100);
    // Two destination sizes that would cost an SVG two rasters; the PNG is loaded once and scaled
    // from its 4x2 pixels.
    list.commands = {Sprite("UI/Blue", {0, 0, 80, 40}), Sprite("UI/Blue", {0, 50, 40, 20})};
    renderer.Draw(list);
    EXPECT_EQ(renderer.PixelAt(40, 20), Blue);
    EXPECT_EQ(renderer.PixelAt(20, 60), Blue);
    EXPECT_EQ(renderer.PixelAt(50, 60), Background);
    EXPECT_EQ(renderer.GetCounts().sprites.misses, 1u) << "one picture whatever size it is drawn at";
}

TEST_F(OffscreenRendererTest, AMaskedQuadShowsOnlyOverTheOpaquePixelsOfItsMaskWhereverItLies) {
    WriteHalvesSvg("UI/Halves");
    // A mask whose left half is opaque, as a PNG: stretched to the area it is given.
    const SurfacePtr mask(SDL_CreateRGBSurfaceWithFormat(0, 4, 1, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(mask.get(), nullptr, SDL_MapRGBA(mask->format, 0, 0, 0, 0));
    // Columns 0 and 1 of 4 are opaque, the other two fully transparent.
    const SDL_Rect opaque{0, 0, 2, 1};
    SDL_FillRect(mask.get(), &opaque, SDL_MapRGBA(mask->format, 0, 0, 0, 255));
    ASSERT_EQ(IMG_SavePNG(mask.get(), (content.Root() / "UI/LeftHalf.png").c_str()), 0);
    content.Rebuild();
    constexpr Rgba White{255, 255, 255, 255};
    struct Case {
        std::string sprite;
        Rect maskArea;
        bool mirrored;
        int shownX;
        Rgba shown;
        const char* what;
    };
    // The quad is always x 0 to 99. In the second case the mask starts at 50, so its opaque half
    // covers 50 to 99, where the sprite is blue. In the third the mask spans -50 to 49 and its
    // opaque half would lie off the screen; flipping it within its own area moves that half to 0
    // to 49, where the flipped sprite shows blue.
    const Case cases[] = {
        {"UI/Halves", {0, 0, 100, 100}, false, 25, Red, "the mask over the quad"},
        {"UI/Halves", {50, 0, 100, 100}, false, 75, Blue, "the mask moved right by half"},
        {"UI/Halves", {-50, 0, 100, 100}, true, 25, Blue, "mirrored, each within its own width"},
        {"", {0, 0, 100, 100}, false, 25, White, "a plain fill"},
    };
    for (const Case& test : cases) {
        DrawList list = Screen(200, 100);
        list.commands = {Sprite(test.sprite, {0, 0, 100, 100})};
        list.commands[0].quad.flipX = test.mirrored;
        list.commands[0].quad.mask = {"UI/LeftHalf", test.maskArea};
        renderer.Draw(list);
        EXPECT_EQ(renderer.PixelAt(test.shownX, 50), test.shown) << test.what;
        // The opposite sample point, 75 for 25 and the reverse, lies in the quad's other half,
        // which the mask leaves bare in each case.
        EXPECT_EQ(renderer.PixelAt(100 - test.shownX, 50), Background) << test.what << ": outside the mask";
        EXPECT_EQ(renderer.PixelAt(150, 50), Background) << test.what << ": beside the quad";
    }
}

TEST_F(OffscreenRendererTest, ASpriteTintMultipliesItsColours) {
    WriteHalvesSvg("UI/Halves");
    DrawList list = Screen(100, 100);
    list.commands = {Sprite("UI/Halves", {0, 0, 100, 100})};
    // Red becomes 255 * 0.5, about 128. The blue half has no red to lose and keeps its blue factor
    // of 1, so it stays exact.
    list.commands[0].quad.color = {0.5f, 1, 1, 1};
    renderer.Draw(list);
    EXPECT_NEAR(renderer.PixelAt(10, 50).r, 128, 1);
    EXPECT_EQ(renderer.PixelAt(90, 50), Blue);
}

TEST_F(OffscreenRendererTest, AMissingOrBrokenSpriteIsLoggedOnceAndDrawsNothing) {
    std::filesystem::create_directories(content.Root() / "UI");
    std::ofstream(content.Root() / "UI/Broken.svg") << "this is not a picture";
    content.Rebuild();
    // Capturing starts after the rebuild, so the errors counted below come from drawing alone.
    const support::CapturedLog log;
    DrawList list = Screen(50, 50);
    list.commands = {Sprite("UI/Missing", {0, 0, 50, 50}), Sprite("UI/Broken", {0, 0, 50, 50})};
    // Repeated frames show that a failure is remembered: two errors in all, not two for each of
    // the three frames.
    for (int frame = 0; frame < 3; ++frame) {
        renderer.Draw(list);
    }
    EXPECT_EQ(renderer.PixelAt(25, 25), Background);
    const auto errors = log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("UI/Missing"), std::string::npos);
    EXPECT_NE(errors[1].find("UI/Broken"), std::string::npos);
}

TEST_F(OffscreenRendererTest,
       TextInEveryLanguageDrawsGlyphsWhereTheMeasurerSaysAndIsCachedOncePerLineAndSize) {
    const std::vector<std::string> lines = {"Castle", "Castillo ñandú", "お城を守れ", "保卫城堡"};
    DrawList list = Screen(400, 200);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        list.commands.push_back(Text(lines[i], {10, 10 + 40.0f * static_cast<float>(i)}, 24, {1, 1, 0, 1}));
    }
    renderer.Draw(list);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int width = static_cast<int>(font.LineWidth(lines[i], 24));
        const int top = 10 + 40 * static_cast<int>(i);
        const int height = static_cast<int>(font.LineHeight(24));
        EXPECT_GT(width, 24) << lines[i];
        // More inked pixels than the line is wide means over one per column on average, which a
        // few stray pixels would not reach.
        EXPECT_GT(InkIn(renderer, {10, top, width, height}), width) << lines[i] << " drew glyphs";
        // Starts 2 pixels past the measured end, as the width was truncated to an int and glyph
        // edges are smoothed.
        EXPECT_EQ(InkIn(renderer, {10 + width + 2, top, 40, height}), 0)
            << lines[i] << " ends where measured";
    }
    // A fade changes only the colour: the lines are drawn from the cache.
    for (DrawCommand& command : list.commands) {
        command.text.color.a = 0.5f;
    }
    renderer.Draw(list);
    // Four lines are four misses in the first draw and four hits in the second, so the colour
    // cannot be part of what a cached text is looked up by.
    EXPECT_EQ(renderer.GetCounts().texts.misses, lines.size());
    EXPECT_EQ(renderer.GetCounts().texts.hits, lines.size());
}

TEST_F(OffscreenRendererTest, TheSavedPngHoldsThePicture) {
    const std::filesystem::path folder = support::MakeTempFolder("castle-cards-png-");
    DrawList list = Screen(30, 20);
    list.commands = {Fill({0, 0, 15, 20}, {1, 0, 0, 1})};
    renderer.Draw(list);
    const std::filesystem::path file = folder / "shots" / "picture.png";
    // No value means success. The test does not create the shots folder, so saving has to.
    ASSERT_EQ(renderer.SavePng(file), std::nullopt);

    const SurfacePtr read(IMG_Load(file.c_str()));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->w, 30);
    EXPECT_EQ(read->h, 20);
    std::filesystem::remove_all(folder);
}

TEST_F(OffscreenRendererTest, NothingIsDrawnOrSavedForAScreenOfSizeZero) {
    const std::filesystem::path folder = support::MakeTempFolder("castle-cards-png-");
    renderer.Draw(Screen(0, 100));
    // With no picture to read, the pixel is a default Rgba, not the list's clear colour.
    EXPECT_EQ(renderer.PixelAt(0, 0), Rgba{});
    EXPECT_NE(renderer.SavePng(folder / "none.png"), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(folder / "none.png"));
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace engine::sdl
