#pragma once

#include "engine/color.h"

#include <string_view>

// Colour codes to colours, and the game's standard text colours.
class ColorExtension {
public:
    // A code the parser rejects gives the warning "Unknown color code... " + the text and
    // transparent black.
    static engine::Color ToHex(std::string_view hex);

    static engine::Color Gold() { return ToHex("#ffd700"); }
    static engine::Color Red() { return ToHex("#ff6347"); }
    static engine::Color Orange() { return ToHex("#ffa500"); }
    static engine::Color Normal() { return ToHex("#8A8492"); }
    static engine::Color Title() { return ToHex("#E9DEAF"); }
};
