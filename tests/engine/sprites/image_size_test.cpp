/*
 * Checks where a sprite's data comes from: the size out of an SVG or PNG header, the border and
 * pivot out of a sidecar record, and the names out of an atlas document. The readers give an empty
 * optional for a picture without a usable size, and the library turns a bad file into a null
 * sprite and a logged error. Library tests write their files first and rebuild the content before
 * the first lookup.
 */
#include "engine/sprites/image_size.h"
#include "engine/sprites/sprite_atlas.h"
#include "engine/sprites/sprite_library.h"
#include "tests/support/captured_log.h"
#include "tests/support/temp_content_folder.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::sprites {
namespace {

TEST(ImageSizeTest, AnSvgGivesItsWidthAndHeightOrElseItsViewBox) {
    struct Case {
        const char* svg;
        std::optional<Vector2> size;
    };
    // Plain numbers and px count as a size; a percentage falls back to the viewBox, whose third
    // and fourth numbers are the width and height, so "-10 -10 50 30" gives 50 by 30. The
    // stroke-width case guards against matching "width" inside a longer name. Inches without a
    // viewBox, a zero side, another element name and an unclosed tag give no size.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="64">)", Vector2{96, 64}},
        {R"(<?xml version="1.0"?><svg width='12.5px' height='8px' viewBox="0 0 1 1">)", Vector2{12.5f, 8}},
        {R"(<svg stroke-width="3" viewBox="0 0 240,120" width="100%" height="100%">)", Vector2{240, 120}},
        {R"(<svg viewBox="-10 -10 50 30">)", Vector2{50, 30}},
        {R"(<svg width="2in" height="1in">)", std::nullopt},
        {R"(<svg viewBox="0 0 0 10">)", std::nullopt},
        {R"(<svgx width="5" height="5">)", std::nullopt},
        {R"(<svg width="5" height="5")", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadSvgSize(c.svg), c.size) << c.svg;
    }
}

TEST(ImageSizeTest, APngGivesTheSizeInItsHeader) {
    // The length is explicit because the text contains zero bytes. The 24 bytes are an 8-byte
    // signature, the chunk length, "IHDR", and a big-endian width and height of 4 bytes each:
    // 0x0102 is 258 and 0x30 is 48.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x02\0\0\0\x30", 24);
    EXPECT_EQ(ReadPngSize(png), (Vector2{258, 48}));
    // 20 bytes end after the width, so the height is missing.
    EXPECT_EQ(ReadPngSize(png.substr(0, 20)), std::nullopt) << "cut short";
    png[12] = 'X';
    EXPECT_EQ(ReadPngSize(png), std::nullopt) << "no IHDR first";
    EXPECT_EQ(ReadPngSize(std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\0\0\0\0\x01", 24)), std::nullopt)
        << "zero width";
}

TEST(SpriteLibraryTest, ASpriteTakesItsSizeFromItsFileAndBorderAndPivotFromItsSidecar) {
    support::TempContentFolder content;
    support::CapturedLog log;
    std::filesystem::create_directories(content.Root() / "Sprites");
    std::ofstream(content.Root() / "Sprites/Frame.svg") << R"(<svg width="96" height="64"></svg>)";
    std::ofstream(content.Root() / "Sprites/Broken.svg") << "<html/>";
    // Well formed and with a valid size, so only the reference can be the reason for refusing it.
    std::ofstream(content.Root() / "Sprites/Outside.svg")
        << R"(<svg width="8" height="8"><image href="file:///etc/passwd"/></svg>)";
    content.WriteRecord(
        "Sprites/Frame.sprite",
        nlohmann::json::parse(R"({"border": {"left": 24, "top": 20, "right": 24, "bottom": 20},
                                                  "pivot": {"x": 0.5, "y": 0}, "pixelsPerUnit": 64})"));
    // Comes after the last file is written, so that the library can find them all.
    content.Rebuild();
    SpriteLibrary library;
    const Sprite* frame = library.Find("Sprites/Frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->size, (Vector2{96, 64}));
    EXPECT_FLOAT_EQ(frame->border.left, 24);
    EXPECT_FLOAT_EQ(frame->border.bottom, 20);
    EXPECT_EQ(frame->pivot, (Vector2{0.5f, 0}));
    EXPECT_FLOAT_EQ(frame->pixelsPerUnit, 64);

    EXPECT_EQ(library.Find("Sprites/Broken"), nullptr);
    EXPECT_EQ(library.Find("Sprites/Outside"), nullptr) << "a picture naming an outside file is refused";
    EXPECT_EQ(library.Find("Sprites/Missing"), nullptr);
    EXPECT_EQ(library.Find("Sprites/Missing"), nullptr);
    // Four lookups failed, but the missing sprite was asked for twice and is reported only the
    // first time.
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 3u) << "each bad sprite is logged once";
    EXPECT_TRUE(log.Contains("Outside.svg refers to \"file:///etc/passwd\" outside the picture"));
}

TEST(SpriteAtlasTest, AnAtlasNamesItsSpritesAndReportsBadEntriesByFieldPath) {
    const auto document = nlohmann::json::parse(R"({"sprites": [
        {"name": "Normal", "address": "Sprites/Cards/FrameNormal", "width": 256, "height": 360},
        {"address": "Sprites/Numbers/0"},
        {"name": "Bad", "width": 10},
        "x"]})");
    std::vector<std::string> errors;
    // Bad entries go into errors while the good ones around them are still read.
    const SpriteAtlas atlas = SpriteAtlas::Read(document, "Atlas/Cards", errors);
    ASSERT_NE(atlas.Find("Normal"), nullptr);
    EXPECT_EQ(atlas.Find("Normal")->size, (Vector2{256, 360}));
    ASSERT_NE(atlas.Find("0"), nullptr) << "named after the address's last segment";
    // The size is optional: an entry with neither width nor height is valid.
    EXPECT_EQ(atlas.Find("0")->size, std::nullopt);
    EXPECT_EQ(atlas.Find("Bad"), nullptr);
    // The third entry has two separate faults and both are listed, in document order, so one
    // reading shows everything to correct.
    EXPECT_THAT(errors, ::testing::ElementsAre(
                            "Atlas/Cards.sprites[2].address: missing",
                            "Atlas/Cards.sprites[2]: width and height come together and are positive",
                            "Atlas/Cards.sprites[3]: not an object"));
}

} // namespace
} // namespace engine::sprites
