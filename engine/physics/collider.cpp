/*
 * Enters a collider in its world's trigger system on waking, takes it out on destruction, and
 * computes its world outline on request.
 */
#include "engine/physics/collider.h"

#include "engine/game_object.h"
#include "engine/physics/placement.h"
#include "engine/world.h"

#include <algorithm>

namespace engine::physics {

void Collider::Awake() {
    GetWorld().Triggers().Add(*this);
}

void Collider::OnDestroy() {
    GetWorld().Triggers().Remove(*this);
}

Shape CircleCollider::WorldShape() const {
    const Placement placement = Placement::Of(GetGameObject());
    Shape shape;
    shape.kind = Shape::Kind::Circle;
    shape.center = placement.Apply(offset);
    // A circle stays a circle under uneven scale: radius 0.5 with axes 2 and 3 long gives 1.5.
    shape.radius = radius * std::max(placement.axisX.Magnitude(), placement.axisY.Magnitude());
    return shape;
}

Shape BoxCollider::WorldShape() const {
    const Placement placement = Placement::Of(GetGameObject());
    Shape shape;
    shape.kind = Shape::Kind::Box;
    shape.center = placement.Apply(offset);
    // Full size halved: width 4 gives a half axis 2 long at unit scale.
    shape.halfAxisU = placement.axisX * (size.x * 0.5f);
    shape.halfAxisV = placement.axisY * (size.y * 0.5f);
    return shape;
}

} // namespace engine::physics
