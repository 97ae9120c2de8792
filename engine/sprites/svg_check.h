#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine::sprites {

// Elements of an SVG picture nest at most this deep.
inline constexpr std::size_t MaxSvgDepth = 64;

// Why an SVG text cannot be handed to the rasteriser, or nothing when it can: it must be UTF-8 text
// holding well-formed XML whose root is an svg element, without a document type or entities of its
// own (they could expand without end), nested at most MaxSvgDepth deep, and referring to nothing
// outside itself (every href and url() names a fragment of the picture, "#id").
std::optional<std::string> SvgFault(std::string_view text);

} // namespace engine::sprites
