#pragma once

#include "engine/behaviour.h"
#include "engine/physics/bounds.h"
#include "engine/physics/shape.h"
#include "engine/vector.h"

#include <cstdint>

namespace engine::physics {

// A trigger outline on its object. It takes part in the trigger step while it is enabled and its
// object runs; its world outline follows the object's position, rotation and scale. Every collider
// is a trigger: overlaps are reported, nothing is pushed apart.
class Collider : public Behaviour {
public:
    // Where the outline's centre sits in the object's own x/y.
    Vector2 offset;

    virtual Shape WorldShape() const = 0;
    Bounds WorldBounds() const { return WorldShape().GetBounds(); }
    // Given on registration, in creation order; 0 until the collider has woken.
    std::uint32_t Id() const { return id_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend class TriggerSystem;
    std::uint32_t id_ = 0;
};

class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float startRadius = 0.5f) : radius(startRadius) {}
    // In the object's own units; scaled by the larger of the object's world scales.
    float radius;

    Shape WorldShape() const override;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vector2 startSize = {1, 1}) : size(startSize) {}
    // Full width and height in the object's own units.
    Vector2 size;

    Shape WorldShape() const override;
};

} // namespace engine::physics
