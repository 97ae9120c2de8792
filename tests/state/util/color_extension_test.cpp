/*
 * Pins the named colours to exact channel values and checks how a colour code that cannot be read
 * is handled.
 */
#include "state/util/color_extension.h"
#include "tests/support/captured_log.h"

#include <gtest/gtest.h>

namespace {

TEST(ColorExtensionTest, NamedColoursAreTheirCodes) {
    // Channels are the 0 to 255 value divided by 255, so 165 becomes about 0.647.
    EXPECT_EQ(ColorExtension::Orange(), (engine::Color{1.0f, 165 / 255.0f, 0.0f, 1.0f}));
    EXPECT_EQ(ColorExtension::Gold(), (engine::Color{1.0f, 215 / 255.0f, 0.0f, 1.0f}));
    EXPECT_EQ(ColorExtension::Red(), (engine::Color{1.0f, 99 / 255.0f, 71 / 255.0f, 1.0f}));
    EXPECT_EQ(ColorExtension::Normal(), (engine::Color{138 / 255.0f, 132 / 255.0f, 146 / 255.0f, 1.0f}));
    EXPECT_EQ(ColorExtension::Title(), (engine::Color{233 / 255.0f, 222 / 255.0f, 175 / 255.0f, 1.0f}));
}

TEST(ColorExtensionTest, AnUnknownCodeWarnsAndGivesTransparentBlack) {
    support::CapturedLog log;
    EXPECT_EQ(ColorExtension::ToHex(""), engine::Color{});
    // Five digits do not make a colour. The warning repeats the code as given, so for the empty
    // one it ends after the blank.
    EXPECT_EQ(ColorExtension::ToHex("#12345"), engine::Color{});
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{"Unknown color code... ", "Unknown color code... #12345"}));
}

} // namespace
