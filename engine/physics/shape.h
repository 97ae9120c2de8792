#pragma once

#include "engine/physics/bounds.h"
#include "engine/vector.h"

namespace engine::physics {

// A collider's outline in world x/y: a circle, or a box as its centre and two half-axis vectors
// (turned and scaled with its object, so a box under a skewing parent stays exact).
struct Shape {
    enum class Kind { Circle, Box };
    Kind kind = Kind::Circle;
    Vector2 center;
    float radius = 0;
    Vector2 halfAxisU;
    Vector2 halfAxisV;

    Bounds GetBounds() const;
    // Touching outlines overlap.
    static bool Overlap(const Shape& a, const Shape& b);
};

} // namespace engine::physics
