#pragma once

#include "engine/vector.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::sprites {

// The intrinsic size in pixels of a picture, read from its text or header alone.
// SVG: the root's width and height in user units or px (a percentage or another unit does not
// count), else the viewBox's width and height. PNG: the IHDR chunk.
std::optional<Vector2> ReadSvgSize(std::string_view svgText);
std::optional<Vector2> ReadPngSize(std::string_view fileBytes);
// A picture file's size, or why it cannot be drawn.
struct PictureRead {
    std::optional<Vector2> size;
    std::string fault;
};

// A picture claims at most this many pixels a side, and an SVG file holds at most this many bytes.
inline constexpr float MaxPictureSide = 4096;
inline constexpr std::size_t MaxSvgBytes = 1 << 20;

// By the file's extension (.svg or .png). An SVG file is read whole and must pass SvgFault.
PictureRead ReadPicture(const std::filesystem::path& file);

} // namespace engine::sprites
