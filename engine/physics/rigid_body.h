#pragma once

#include "engine/component.h"

namespace engine::physics {

// Marks one moving body: the colliders on its object and below it form one body and never report
// each other. Mass is kept for the rules that read it; nothing is simulated.
class RigidBody final : public Component {
public:
    float mass = 1.0f;
};

} // namespace engine::physics
