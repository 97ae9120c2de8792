#pragma once

#include "engine/ui/draw_list.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_style.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui {

// One line's stretch of one style, placed in screen pixels from the box's top left.
struct PlacedRun {
    std::string utf8;
    Vector2 offset;
    float pixelSize = 0;
    std::optional<Color> color;
};

struct TextLayoutRequest {
    // Screen pixels.
    float boxWidth = 0;
    float boxHeight = 0;
    // Screen pixels per canvas unit.
    float scale = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrap horizontalOverflow = HorizontalWrap::Wrap;
    VerticalWrap verticalOverflow = VerticalWrap::Truncate;

    friend bool operator==(const TextLayoutRequest&, const TextLayoutRequest&) = default;
};

// Breaks styled runs into lines that fit the box (at spaces, between wide characters, inside a
// word only when it alone is wider than the box; a newline always breaks), aligns them, and with
// truncation drops the lines below the box (the first line always stays). As Japanese and Chinese
// setting asks, no line starts with a closing mark (、。」！ and the like: the character before it
// goes along) and none ends with an opening one (「（).
std::vector<PlacedRun> LayOutText(const std::vector<StyledRun>& runs, const TextLayoutRequest& request,
                                  const TextMeasurer& measurer);

// How many text layouts have run in this process (for the benchmark: none on a frame where no
// text changed).
std::uint64_t TextLayoutCount();

} // namespace engine::ui
