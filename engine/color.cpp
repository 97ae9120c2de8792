/*
 * Turns an HTML colour code or name into channels from 0 to 1. Names are looked up as codes, so
 * both forms end in ParseHexCode, which works on the digits after the '#'.
 */
#include "engine/color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <string>

namespace engine {
namespace {

struct NamedColor {
    std::string_view name;
    std::string_view code;
};

// Names must be lower case here, because the lookup lowers only the text it is given.
constexpr std::array NamedColors = {
    NamedColor{"black", "#000000"},  NamedColor{"white", "#ffffff"}, NamedColor{"red", "#ff0000"},
    NamedColor{"green", "#008000"},  NamedColor{"blue", "#0000ff"},  NamedColor{"yellow", "#ffff00"},
    NamedColor{"orange", "#ffa500"}, NamedColor{"gray", "#808080"},  NamedColor{"grey", "#808080"},
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::optional<Color> ParseHexCode(std::string_view digits) {
    const bool shortForm = digits.size() == 3 || digits.size() == 4;
    if (!shortForm && digits.size() != 6 && digits.size() != 8) {
        return std::nullopt;
    }
    const std::size_t width = shortForm ? 1 : 2;
    // Alpha starts at 255 and is overwritten only when the code has a fourth channel; three or six
    // digits fill just the first three.
    std::array<std::uint8_t, 4> bytes{0, 0, 0, 255};
    for (std::size_t channel = 0; channel * width < digits.size(); ++channel) {
        int value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            const int digit = HexDigit(digits[channel * width + i]);
            if (digit < 0) {
                return std::nullopt;
            }
            value = value * 16 + digit;
        }
        // Multiplying by 17 repeats a single digit: 'a' is 10, and 10 * 17 = 170 = 0xaa.
        bytes[channel] = static_cast<std::uint8_t>(shortForm ? value * 17 : value);
    }
    return Color{bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
}

} // namespace

std::optional<Color> ParseHtmlColor(std::string_view text) {
    if (text.starts_with('#')) {
        return ParseHexCode(text.substr(1));
    }
    std::string lower(text);
    // The lambda takes unsigned char because tolower is undefined for negative values other than
    // EOF, which a plain char may hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& named : NamedColors) {
        if (named.name == lower) {
            return ParseHexCode(named.code.substr(1));
        }
    }
    return std::nullopt;
}

} // namespace engine
