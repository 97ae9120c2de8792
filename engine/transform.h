#pragma once

#include "engine/vector.h"

namespace engine {

// Placement of an object relative to its parent: position, rotation about z in degrees, scale.
struct Transform {
    Vector3 localPosition;
    float localRotationZ = 0;
    Vector3 localScale{1, 1, 1};

    // Where a point given in this transform's space lands in the parent's space.
    Vector3 ToParentSpace(Vector3 point) const;
};

} // namespace engine
