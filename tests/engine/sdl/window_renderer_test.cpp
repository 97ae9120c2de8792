/*
 * Draws one list through the window renderer and the offscreen renderer and compares them pixel by
 * pixel. The list holds a translucent fill, a text and a masked flash, so blending, glyphs and
 * masks are all covered. The window's picture goes through a PNG file, while the offscreen one is
 * read directly. Both renderers share one font, and the list takes the window's size so that the
 * coordinates match.
 */
#include "engine/sdl/offscreen_renderer.h"
#include "engine/sdl/sdl_font.h"
#include "engine/sdl/window_renderer.h"
#include "tests/support/temp_content_folder.h"
#include "tests/support/temp_folder.h"

#include <SDL_image.h>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

class WindowRendererTest : public ::testing::Test {
protected:
    // Has to precede the fixture's construction, as the window member opens during it.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
    static void TearDownTestSuite() { unsetenv("SDL_VIDEODRIVER"); }

    support::TempContentFolder content;
    SdlWindow window{"test", 200, 120};
    SdlFont font;
};

// A window's screenshot and an offscreen picture of one list hold the same pixels.
TEST_F(WindowRendererTest, TheWindowDrawsTheSamePictureAsTheOffscreenRenderer) {
    ASSERT_TRUE(window.IsOpen()) << window.Error();
    ui::DrawList list;
    list.screenWidth = window.PixelWidth();
    list.screenHeight = window.PixelHeight();
    ui::DrawCommand fill;
    fill.quad.destination = {20, 20, 60, 40};
    // Alpha below 1 makes the result depend on blending with the background too.
    fill.quad.color = {0.2f, 0.6f, 1, 0.75f};
    ui::DrawCommand text;
    text.kind = ui::DrawCommand::Kind::Text;
    text.text = {"城 Castle", {90, 30}, 20, {1, 1, 1, 1}};
    // A white flash through a round mask.
    std::ofstream(content.Root() / "Disc.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
        << R"(<circle cx="5" cy="5" r="4" fill="#000000"/></svg>)";
    // The temporary stream above closed at the end of its statement, so the file is complete when
    // the content is rebuilt and "Disc" can be found.
    content.Rebuild();
    ui::DrawCommand flash;
    flash.quad.destination = {20, 70, 40, 40};
    // The 10-unit picture fills 40 pixels, a scale of 4: the disc has radius 16 around (40, 90).
    // The point (21, 71) is about 27 away, so it lies outside. The circle is black but the flash
    // stays white, so the mask gives only the shape.
    flash.quad.mask = {"Disc", {20, 70, 40, 40}};
    list.commands = {fill, text, flash};

    const std::filesystem::path folder = support::MakeTempFolder("castle-cards-window-");
    WindowRenderer renderer(window, font);
    ASSERT_EQ(renderer.SaveScreenshot(list, folder / "window.png"), std::nullopt);
    OffscreenRenderer offscreen(font);
    offscreen.Draw(list);

    SDL_Surface* shot = IMG_Load((folder / "window.png").c_str());
    ASSERT_NE(shot, nullptr);
    // The loaded PNG may have another layout; the loop below needs four bytes a pixel.
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    int differing = 0;
    for (int y = 0; y < pixels->h; ++y) {
        for (int x = 0; x < pixels->w; ++x) {
            Rgba seen;
            // The pitch is a row's length in bytes and may include padding, so it is divided by 4
            // instead of using the width.
            SDL_GetRGBA(static_cast<const Uint32*>(pixels->pixels)[y * pixels->pitch / 4 + x], pixels->format,
                        &seen.r, &seen.g, &seen.b, &seen.a);
            // Counting gives one failure with a total instead of one for each pixel.
            differing += seen != offscreen.PixelAt(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(offscreen.PixelAt(40, 90), (Rgba{255, 255, 255, 255})) << "inside the disc";
    EXPECT_NE(offscreen.PixelAt(21, 71), (Rgba{255, 255, 255, 255})) << "the rect's corner, outside the disc";
    SDL_FreeSurface(pixels);
    SDL_FreeSurface(shot);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace engine::sdl
