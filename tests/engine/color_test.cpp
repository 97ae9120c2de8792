/*
 * Checks which texts ParseHtmlColor turns into a colour and which it refuses with an empty
 * optional.
 */
#include "engine/color.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ColorTest, ParsesHtmlCodesAndAFewNames) {
    // Short codes double each digit: the 8 in "#f80" reads as 0x88, or 136 of 255. A code without
    // alpha digits is opaque.
    const struct {
        const char* text;
        Color expected;
    } cases[] = {
        {"#ffa500", {1.0f, 165 / 255.0f, 0.0f, 1.0f}},
        {"#FFA500", {1.0f, 165 / 255.0f, 0.0f, 1.0f}},
        {"#ffa50080", {1.0f, 165 / 255.0f, 0.0f, 128 / 255.0f}},
        {"#f80", {1.0f, 0x88 / 255.0f, 0.0f, 1.0f}},
        {"#f808", {1.0f, 0x88 / 255.0f, 0.0f, 0x88 / 255.0f}},
        {"orange", {1.0f, 165 / 255.0f, 0.0f, 1.0f}},
        {"White", {1.0f, 1.0f, 1.0f, 1.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto color = ParseHtmlColor(c.text);
        ASSERT_TRUE(color.has_value());
        EXPECT_EQ(*color, c.expected);
    }
}

TEST(ColorTest, RejectsAnythingElse) {
    // Wrong digit counts, a missing hash and a trailing space are all refused.
    for (const char* text : {"", "#", "ffa500", "#ffa50", "#ffa5000", "#ggaa00", "#ffa500 ", "nocolour"}) {
        EXPECT_FALSE(ParseHtmlColor(text).has_value()) << text;
    }
}

} // namespace
} // namespace engine
