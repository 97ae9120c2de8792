#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

// Characters as the player sees them: UTF-8 code points. Continuation bytes (10xxxxxx) do not
// start one.
inline std::size_t CharacterCount(std::string_view utf8) {
    return static_cast<std::size_t>(std::ranges::count_if(
        utf8, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}
