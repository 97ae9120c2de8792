/*
 * Reads a picture's size without decoding its pixels and refuses pictures that must not be drawn.
 * ReadPicture picks a path by extension: SVG text is checked by SvgFault before its root element
 * is searched, while a PNG needs only the start of its file. Both paths then meet the same limit
 * on the side length, and a refusal leaves size empty with the reason in fault.
 */
#include "engine/sprites/image_size.h"

#include "engine/bounded_file.h"
#include "engine/sprites/svg_check.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace engine::sprites {
namespace {

// A PNG's header is all its size needs; no file is read beyond this.
constexpr std::size_t MaxHeaderBytes = 64 * 1024;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The value of `name="..."` (or single quotes) inside one element's text.
std::optional<std::string_view> Attribute(std::string_view element, std::string_view name) {
    for (std::size_t at = element.find(name); at != std::string_view::npos; at = element.find(name, at + 1)) {
        // Whitespace must come before the name, so a search for "width" passes over "stroke-width"
        // and goes on to the next match.
        if (at == 0 || !IsSpace(element[at - 1])) {
            continue;
        }
        std::size_t cursor = at + name.size();
        while (cursor < element.size() && IsSpace(element[cursor])) {
            ++cursor;
        }
        if (cursor >= element.size() || element[cursor] != '=') {
            continue;
        }
        ++cursor;
        while (cursor < element.size() && IsSpace(element[cursor])) {
            ++cursor;
        }
        if (cursor >= element.size() || (element[cursor] != '"' && element[cursor] != '\'')) {
            continue;
        }
        // The value ends at the same kind of quote that opened it, so the other kind may appear
        // inside.
        const char quote = element[cursor];
        const std::size_t end = element.find(quote, cursor + 1);
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        return element.substr(cursor + 1, end - cursor - 1);
    }
    return std::nullopt;
}

// A positive length in user units: a plain number or one in px.
std::optional<float> Length(std::string_view text) {
    // from_chars skips no leading whitespace, so it is trimmed first.
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || !std::isfinite(value) || value <= 0) {
        return std::nullopt;
    }
    // What follows the number decides: "12px" leaves "px" and gives 12, while "50%" leaves "%" and
    // "2em" leaves "em", and both are refused.
    std::string_view unit(end, static_cast<std::size_t>(text.data() + text.size() - end));
    while (!unit.empty() && IsSpace(unit.back())) {
        unit.remove_suffix(1);
    }
    if (!unit.empty() && unit != "px") {
        return std::nullopt;
    }
    return value;
}

// Takes four numbers separated by spaces or commas: "0 0 24 16" gives 24 x 16. The first two do
// not affect the size but must still parse as finite numbers.
std::optional<Vector2> ViewBoxSize(std::string_view viewBox) {
    float numbers[4] = {};
    const char* cursor = viewBox.data();
    const char* const end = viewBox.data() + viewBox.size();
    for (float& number : numbers) {
        while (cursor < end && (IsSpace(*cursor) || *cursor == ',')) {
            ++cursor;
        }
        const auto [next, error] = std::from_chars(cursor, end, number);
        if (error != std::errc() || !std::isfinite(number)) {
            return std::nullopt;
        }
        cursor = next;
    }
    if (numbers[2] <= 0 || numbers[3] <= 0) {
        return std::nullopt;
    }
    return Vector2{numbers[2], numbers[3]};
}

// The shortest text that reads back as the same number ("1e+08" for a hundred million).
std::string PixelsText(float pixels) {
    // to_chars writes no terminating null, so the string is built from the start and end pointers.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, pixels).ptr;
    return std::string(buffer, end);
}

// The caller makes sure that four bytes exist from `at`. The bytes 00 00 01 00 give 256; the cast
// to unsigned char keeps bytes above 0x7F from being sign-extended into the higher bits.
std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

} // namespace

std::optional<Vector2> ReadSvgSize(std::string_view svgText) {
    // The root element, past any declaration, comment or doctype.
    std::size_t start = svgText.find("<svg");
    // Passes over longer element names that merely begin with "<svg"; the name must end in
    // whitespace or '>'.
    while (start != std::string_view::npos && start + 4 < svgText.size() && !IsSpace(svgText[start + 4]) &&
           svgText[start + 4] != '>') {
        start = svgText.find("<svg", start + 4);
    }
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t end = svgText.find('>', start);
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view root = svgText.substr(start + 4, end - start - 4);
    const auto width = Attribute(root, "width");
    const auto height = Attribute(root, "height");
    // Both lengths must be usable, otherwise neither is: width="100%" height="50" with viewBox="0
    // 0 200 100" gives 200 x 100.
    if (width && height) {
        const auto w = Length(*width);
        const auto h = Length(*height);
        if (w && h) {
            return Vector2{*w, *h};
        }
    }
    if (const auto viewBox = Attribute(root, "viewBox")) {
        return ViewBoxSize(*viewBox);
    }
    return std::nullopt;
}

std::optional<Vector2> ReadPngSize(std::string_view fileBytes) {
    static constexpr std::string_view Signature = "\x89PNG\r\n\x1a\n";
    // Signature, then the first chunk, which must be IHDR: length, type, width, height.
    if (fileBytes.size() < 24 || fileBytes.substr(0, 8) != Signature || fileBytes.substr(12, 4) != "IHDR") {
        return std::nullopt;
    }
    // The 8-byte signature, 4-byte chunk length and 4-byte type put the width at byte 16 and the
    // height at 20, which is why at least 24 bytes are required above.
    const std::uint32_t width = BigEndian32(fileBytes, 16);
    const std::uint32_t height = BigEndian32(fileBytes, 20);
    // The format caps both at 2^31 - 1.
    if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) {
        return std::nullopt;
    }
    return Vector2{static_cast<float>(width), static_cast<float>(height)};
}

PictureRead ReadPicture(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    PictureRead result;
    // The match is exact, so ".SVG" ends in the last branch as an unsupported picture.
    if (extension == ".svg") {
        const BoundedRead read = ReadRegularFile(file, MaxSvgBytes);
        if (!read.Ok()) {
            result.fault = read.status == BoundedRead::Status::TooLarge
                               ? "is larger than " + std::to_string(MaxSvgBytes) + " bytes"
                           : read.status == BoundedRead::Status::NotRegular ? "is not a regular file"
                                                                            : "cannot be read";
            return result;
        }
        const std::string text = read.Text();
        if (auto fault = SvgFault(text)) {
            result.fault = std::move(*fault);
            return result;
        }
        result.size = ReadSvgSize(text);
    } else if (extension == ".png") {
        std::ifstream stream(file, std::ios::binary);
        std::string head(MaxHeaderBytes, '\0');
        stream.read(head.data(), static_cast<std::streamsize>(head.size()));
        // Cuts the buffer to the bytes really read, so the zero filling of a short file is not
        // taken for header data. A file that cannot be opened leaves it empty and is reported as
        // having no size.
        head.resize(static_cast<std::size_t>(stream.gcount()));
        result.size = ReadPngSize(head);
    } else {
        result.fault = "is not an SVG or PNG picture";
        return result;
    }
    if (!result.size) {
        result.fault = "has no width and height above 0";
    } else if (result.size->x > MaxPictureSide || result.size->y > MaxPictureSide) {
        // A 5000 x 100 picture reads "claims 5000 x 100 px, more than 4096 a side".
        result.fault = "claims " + PixelsText(result.size->x) + " x " + PixelsText(result.size->y) +
                       " px, more than " + PixelsText(MaxPictureSide) + " a side";
        // Callers tell failure by the empty size, so an oversized one must not stay set beside the
        // fault.
        result.size.reset();
    }
    return result;
}

} // namespace engine::sprites
