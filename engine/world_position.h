#pragma once

#include "engine/vector.h"

namespace engine {

class GameObject;

// Places the object so that its world position is the point, through every parent's transform;
// a parent scaled to zero along an axis leaves that axis of the local position at 0.
void SetWorldPosition(GameObject& object, Vector3 worldPosition);

} // namespace engine
