#pragma once

#include "engine/ui/draw_list.h"
#include "engine/vector.h"

#include <cstddef>
#include <vector>

namespace engine::sdl {

// A sliced image arrives as up to nine quads of one sprite, row by row, each a part of the sprite
// in its own destination. They are drawn from one raster of the whole sprite, at the size its
// border pieces show it (the middle ones only stretch), so the pieces match and the art is
// rasterised once.
struct SpritePieces {
    // Quads from the first one on that make up one image (1 for a quad on its own).
    std::size_t count = 1;
    // The whole sprite's size in screen pixels as those pieces draw it.
    Vector2 wholeSize;
};

// The pieces that start at commands[first], which must be a sprite quad.
SpritePieces PiecesFrom(const std::vector<ui::DrawCommand>& commands, std::size_t first);

} // namespace engine::sdl
