#pragma once

#include "engine/vector.h"

#include <string>

namespace engine::sprites {

// Pixels at the sprite's own size cut off each edge for nine-slicing: those edges keep their
// size as the sprite is stretched, the middle stretches.
struct SpriteBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool Any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

// What drawing needs of a picture besides its pixels, which the back end reads itself.
//
// The size comes from the file: an SVG's width and height (or its viewBox when they are missing
// or relative), a PNG's header. A sidecar document "<address>.sprite" (the file
// content/<address>.sprite.json) may add, all fields optional:
//   {"border": {"left": 24, "top": 24, "right": 24, "bottom": 24},   pixels at the sprite's size
//    "pivot": {"x": 0.5, "y": 0},                                     0..1 of the size, y up
//    "pixelsPerUnit": 100}                                            size of one world unit
struct Sprite {
    std::string address;
    Vector2 size;
    SpriteBorder border;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
};

} // namespace engine::sprites
