/*
 * Converts between UTF-8 bytes and code points and finds code point boundaries in a text.
 * ReadCodePoint holds the decoding rules; decoding, UTF-16 counting and both boundary searches go
 * through it, so they agree on how many bytes a malformed sequence takes. What can't be decoded or
 * encoded becomes U+FFFD.
 */
#include "engine/ui/utf8.h"

#include <algorithm>
#include <utility>

namespace engine::ui {
namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The code point starting at `offset` and the bytes it takes; a malformed start takes one byte.
std::pair<char32_t, std::size_t> ReadCodePoint(std::string_view utf8, std::size_t offset) {
    const auto lead = static_cast<unsigned char>(utf8[offset]);
    std::size_t length = 0;
    char32_t codePoint = 0;
    // The least code point that needs this many bytes; a smaller result is an overlong form. C0 80
    // decodes to 0, which is under 0x80, so it is rejected.
    char32_t smallest = 0;
    if (lead < 0x80) {
        return {lead, 1};
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, codePoint = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07, smallest = 0x10000;
    } else {
        return {Replacement, 1};
    }
    // The text ends inside the sequence: only the lead byte is consumed, and the bytes after it
    // are read on their own.
    if (offset + length > utf8.size()) {
        return {Replacement, 1};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(utf8[offset + i]);
        if (!IsContinuation(byte)) {
            return {Replacement, 1};
        }
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < smallest || codePoint > 0x10FFFF || surrogate) {
        return {Replacement, 1};
    }
    return {codePoint, length};
}

} // namespace

std::vector<char32_t> DecodeUtf8(std::string_view utf8) {
    std::vector<char32_t> codePoints;
    // A code point takes at least one byte, so the byte count is an upper bound and the loop never
    // reallocates.
    codePoints.reserve(utf8.size());
    for (std::size_t offset = 0; offset < utf8.size();) {
        const auto [codePoint, length] = ReadCodePoint(utf8, offset);
        codePoints.push_back(codePoint);
        offset += length;
    }
    return codePoints;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        codePoint = Replacement;
    }
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        // The high bits go into the lead byte, the low six into the next: U+00E9 becomes C3 A9.
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (const char32_t codePoint : DecodeUtf8(utf8)) {
        units += codePoint > 0xFFFF ? 2 : 1;
    }
    return units;
}

std::size_t PreviousCodePoint(std::string_view utf8, std::size_t offset) {
    offset = std::min(offset, utf8.size());
    if (offset == 0) {
        return 0;
    }
    // Steps back over at most three continuation bytes to a candidate start, which counts only if
    // its sequence ends exactly at offset. For the bytes 61 80 and offset 2 the candidate is 0,
    // but 61 takes one byte and ends at 1, so the result is 1.
    std::size_t start = offset - 1;
    while (start > 0 && offset - start < 4 && IsContinuation(static_cast<unsigned char>(utf8[start]))) {
        --start;
    }
    // A stray continuation byte is a code point of its own.
    return start + ReadCodePoint(utf8, start).second == offset ? start : offset - 1;
}

std::size_t NextCodePoint(std::string_view utf8, std::size_t offset) {
    if (offset >= utf8.size()) {
        return utf8.size();
    }
    return offset + ReadCodePoint(utf8, offset).second;
}

} // namespace engine::ui
