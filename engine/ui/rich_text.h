#pragma once

#include "engine/color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

// A stretch of text in one style. No colour: the text's own colour.
struct StyledRun {
    std::string text;
    std::optional<Color> color;
    // Font size in canvas units.
    float size = 0;

    friend bool operator==(const StyledRun&, const StyledRun&) = default;
};

// Splits text into styled runs. With markup on, `<color=C>...</color>` (C an HTML colour code or
// name, quotes allowed) and `<size=N>...</size>` (N a positive number) style what they enclose, and
// nest. A tag that does not parse, a closing tag that does not close the innermost open tag and an
// opening tag never closed show as typed. With markup off every character shows as typed.
std::vector<StyledRun> ParseRichText(std::string_view text, float baseSize, bool markup);

} // namespace engine::ui
