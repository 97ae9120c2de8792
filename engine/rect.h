#pragma once

#include "engine/vector.h"

namespace engine {

// An axis-aligned rectangle; in screen space x grows right and y grows down.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // Edges on the left and top belong to the rectangle, those on the right and bottom do not,
    // so two rectangles that touch never both contain a point.
    bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
};

} // namespace engine
