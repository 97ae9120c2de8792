#pragma once

#include <optional>
#include <string_view>

namespace engine {

// An RGBA colour with channels from 0 to 1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    friend bool operator==(const Color&, const Color&) = default;
};

// Parses an HTML colour code: "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" (hex digits in either case)
// or one of a few colour names. Each channel is its byte / 255; a code without alpha is opaque.
// Nothing for any other text.
std::optional<Color> ParseHtmlColor(std::string_view text);

} // namespace engine
