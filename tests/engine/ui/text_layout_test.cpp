/*
 * Lays sample strings out in a box 50 pixels wide and checks where the lines break around closing
 * and opening punctuation.
 */
#include "engine/ui/text_layout.h"
#include "engine/ui/text_measurer.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace engine::ui {
namespace {

// Lines of one style, top to bottom, measured with a fixed advance: a wide character 10 pixels.
std::vector<std::string> Lines(const std::string& text, float boxWidth) {
    const FixedAdvanceTextMeasurer measurer;
    TextLayoutRequest request;
    request.boxWidth = boxWidth;
    request.boxHeight = 1000;
    // Keyed by each run's top offset, so runs on one line join up and the map's order gives the
    // lines from top to bottom.
    std::map<float, std::string> lines;
    for (const PlacedRun& run : LayOutText({{text, std::nullopt, 10}}, request, measurer)) {
        lines[run.offset.y] += run.utf8;
    }
    std::vector<std::string> texts;
    for (const auto& [top, line] : lines) {
        texts.push_back(line);
    }
    return texts;
}

TEST(TextLayoutTest, NoLineStartsWithAClosingMarkOrEndsWithAnOpeningOne) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"あいうえおかきく", {"あいうえお", "かきく"}},
        {"あいうえお、かきく", {"あいうえ", "お、かきく"}},
        {"あいうえお。」かき", {"あいうえ", "お。」かき"}},
        {"あいうえ「お」", {"あいうえ", "「お」"}},
        {"一二三四五，六", {"一二三四", "五，六"}},
        {"あいうえおー", {"あいうえ", "おー"}},
        {"ゴールドを得た!", {"ゴールドを", "得た!"}},
        {"one two three", {"one two", "three"}},
    };
    // Five wide characters fill 50 pixels. In the second case the sixth is a closing comma, which
    // may not start a line, so the fifth character moves down with it.
    for (const Case& c : cases) {
        EXPECT_EQ(Lines(c.text, 50), c.lines) << c.text;
    }
}

} // namespace
} // namespace engine::ui
