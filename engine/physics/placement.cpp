/*
 * Builds an object's local-to-world map by turning each transform into two axes and an origin,
 * then folding in the ancestors from the parent up to the root.
 */
#include "engine/physics/placement.h"

#include "engine/game_object.h"

#include <numbers>

namespace engine::physics {

namespace {

Placement Local(const Transform& transform) {
    // Without rotation the axes are exact, with no rounding from sine and cosine.
    if (transform.localRotationZ == 0) {
        return Placement{Vector2{transform.localScale.x, 0}, Vector2{0, transform.localScale.y},
                         Vector2{transform.localPosition.x, transform.localPosition.y}};
    }
    const float radians = transform.localRotationZ * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // At 90 degrees and scale (2, 1), x points to about (0, 2) and y to (-1, 0).
    return Placement{Vector2{cosine, sine} * transform.localScale.x,
                     Vector2{-sine, cosine} * transform.localScale.y,
                     Vector2{transform.localPosition.x, transform.localPosition.y}};
}

// Axes are directions, so the outer origin moves only the inner origin.
Placement Compose(const Placement& outer, const Placement& inner) {
    return Placement{outer.ApplyToDirection(inner.axisX), outer.ApplyToDirection(inner.axisY),
                     outer.Apply(inner.origin)};
}

} // namespace

Placement Placement::Of(const GameObject& object) {
    Placement placement = Local(object.GetTransform());
    for (const GameObject* ancestor = object.Parent(); ancestor != nullptr; ancestor = ancestor->Parent()) {
        placement = Compose(Local(ancestor->GetTransform()), placement);
    }
    return placement;
}

} // namespace engine::physics
