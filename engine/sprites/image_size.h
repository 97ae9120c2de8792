#pragma once

#include "engine/vector.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine::sprites {

// The intrinsic size in pixels of a picture, read from its text or header alone.
// SVG: the root's width and height in user units or px (a percentage or another unit does not
// count), else the viewBox's width and height. PNG: the IHDR chunk.
std::optional<Vector2> ReadSvgSize(std::string_view svgText);
std::optional<Vector2> ReadPngSize(std::string_view fileBytes);
// By the file's extension (.svg or .png); nothing for an unreadable or malformed file.
std::optional<Vector2> ReadImageSize(const std::filesystem::path& file);

} // namespace engine::sprites
