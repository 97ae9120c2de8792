/*
 * Checks how marked-up text is split into styled runs, and how UTF-8 text is measured and stepped
 * through. The parser tests compare whole run lists, so text, colour, size and the joining of
 * neighbouring pieces all count. The UTF-8 tests use two different measures: lengths are in UTF-16
 * units, caret positions in bytes.
 */
#include "engine/ui/rich_text.h"
#include "engine/ui/utf8.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

constexpr Color Red{1, 0, 0, 1};
// 128 / 255 is about 0.502, not 0.5.
constexpr Color Grey{128.0f / 255, 128.0f / 255, 128.0f / 255, 1};

TEST(RichTextTest, TagsStyleWhatTheyEncloseAndBrokenTagsShowAsTyped) {
    struct Case {
        const char* text;
        std::vector<StyledRun> runs;
    };
    // A run without a colour tag has no colour, and one without a size tag has the base size of
    // 30. Closing an inner tag returns to the enclosing style, as "c" does in the nested case.
    // Where tags cross, the size pair encloses a stray colour close, so both colour tags stay text
    // and only "x</color>" gets size 5. A refused opening tag leaves its closing tag as text too,
    // in one run with what surrounds it.
    const Case cases[] = {
        {"plain", {{"plain", std::nullopt, 30}}},
        {"3.<size=18>9</size>", {{"3.", std::nullopt, 30}, {"9", std::nullopt, 18}}},
        {"12 <size=22><color=grey>(+3)</color></size>", {{"12 ", std::nullopt, 30}, {"(+3)", Grey, 22}}},
        {"<color=#ff0000>a<size=10>b</size>c</color>d",
         {{"a", Red, 30}, {"b", Red, 10}, {"c", Red, 30}, {"d", std::nullopt, 30}}},
        {"<color=\"red\">q</color>", {{"q", Red, 30}}},
        {"<color=red>never closed", {{"<color=red>never closed", std::nullopt, 30}}},
        {"stray </size> close", {{"stray </size> close", std::nullopt, 30}}},
        {"<color=red><size=5>x</color></size>",
         {{"<color=red>", std::nullopt, 30}, {"x</color>", std::nullopt, 5}}},
        {"<size=big>x</size>", {{"<size=big>x</size>", std::nullopt, 30}}},
        {"<color=nocolour>x</color>", {{"<color=nocolour>x</color>", std::nullopt, 30}}},
        {"a < b > c <b>bold</b>", {{"a < b > c <b>bold</b>", std::nullopt, 30}}},
        {"<size=8><", {{"<size=8><", std::nullopt, 30}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseRichText(c.text, 30, true), c.runs) << c.text;
    }
}

TEST(RichTextTest, WithMarkupOffEveryTagShowsAsTyped) {
    const std::string typed = "<color=red>hi</color> <size=99>";
    EXPECT_EQ(ParseRichText(typed, 24, false), (std::vector<StyledRun>{{typed, std::nullopt, 24}}));
}

TEST(Utf8Test, LengthsCountUtf16UnitsSoASurrogatePairCountsTwo) {
    struct Case {
        const char* text;
        std::size_t units;
    };
    // The castle between two letters makes 1 + 2 + 1 = 4. Its "b" is a separate literal because a
    // hex escape takes in all hex digits after it and would swallow the letter.
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"Año", 3},
        {"城のカード", 5},
        {"\xF0\x9F\x98\x80", 2}, // U+1F600, a surrogate pair
        {"a\xF0\x9F\x8F\xB0"
         "b",
         4},             // U+1F3F0 between two letters
        {"\xFF\xFE", 2}, // malformed bytes count one replacement each
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf16Length(c.text), c.units) << c.text;
    }
}

TEST(Utf8Test, CaretStepsMoveByWholeCodePoints) {
    // The characters take 1, 3 and 4 bytes, so the caret may stand at 0, 1, 4 and 8. A step at
    // either end stays where it is.
    const std::string text = "a\xE5\x9F\x8E\xF0\x9F\x98\x80"; // a, 城, U+1F600
    EXPECT_EQ(NextCodePoint(text, 0), 1u);
    EXPECT_EQ(NextCodePoint(text, 1), 4u);
    EXPECT_EQ(NextCodePoint(text, 4), 8u);
    EXPECT_EQ(NextCodePoint(text, 8), 8u);
    EXPECT_EQ(PreviousCodePoint(text, 8), 4u);
    EXPECT_EQ(PreviousCodePoint(text, 4), 1u);
    EXPECT_EQ(PreviousCodePoint(text, 1), 0u);
    EXPECT_EQ(PreviousCodePoint(text, 0), 0u);
}

} // namespace
} // namespace engine::ui
