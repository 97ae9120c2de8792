#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

// The code points of UTF-8 text; a malformed sequence reads as one U+FFFD per bad byte.
std::vector<char32_t> DecodeUtf8(std::string_view utf8);
void AppendUtf8(std::string& out, char32_t codePoint);
// The length in UTF-16 units, as the game's limits count text: a code point beyond U+FFFF
// (most emoji) counts two.
std::size_t Utf16Length(std::string_view utf8);
// Byte offsets of the code point boundary before / after `offset` (clamped to the text).
std::size_t PreviousCodePoint(std::string_view utf8, std::size_t offset);
std::size_t NextCodePoint(std::string_view utf8, std::size_t offset);

} // namespace engine::ui
