#pragma once

#include "engine/vector.h"

namespace engine {
class GameObject;
}

namespace engine::physics {

// The affine map from an object's own x/y to world x/y: its transform and those of its ancestors
// (position, rotation about z, scale) composed.
struct Placement {
    // Columns: where the object's unit x and unit y axes point in the world.
    Vector2 axisX{1, 0};
    Vector2 axisY{0, 1};
    Vector2 origin;

    Vector2 Apply(Vector2 local) const { return origin + axisX * local.x + axisY * local.y; }
    Vector2 ApplyToDirection(Vector2 local) const { return axisX * local.x + axisY * local.y; }

    static Placement Of(const GameObject& object);
};

} // namespace engine::physics
