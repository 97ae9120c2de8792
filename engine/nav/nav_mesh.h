#pragma once

#include "engine/vector.h"

#include <vector>

namespace engine::nav {

// A path over a navigation mesh in the x/y plane. The caller keeps one and reuses its buffer.
struct NavPath {
    // The path reaches the end point (snapped to the mesh).
    bool complete = false;
    // Where the path turns, in order: the start point first, the end point last.
    std::vector<Vector2> corners;
};

// Path queries over the walkable area of a map.
class NavMesh {
public:
    virtual ~NavMesh() = default;
    // Fills path (its old corners dropped); answers path.complete. Start and end are snapped to
    // the mesh; a point too far from it gives an incomplete path with no corners.
    virtual bool CalculatePath(Vector2 start, Vector2 end, NavPath& path) const = 0;
};

} // namespace engine::nav
