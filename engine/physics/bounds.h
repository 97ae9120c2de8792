#pragma once

#include "engine/vector.h"

namespace engine::physics {

// An axis-aligned box in world x/y. Touching edges overlap.
struct Bounds {
    Vector2 min;
    Vector2 max;

    Vector2 Center() const { return (min + max) * 0.5f; }
    bool Overlaps(const Bounds& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
};

} // namespace engine::physics
