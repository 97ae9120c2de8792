/*
 * Turns a world position into the local position that puts an object there. IntoParentOf climbs to
 * the root first and undoes the parents' transforms on the way back, outermost first. The object's
 * own rotation and scale play no part.
 */
#include "engine/world_position.h"

#include "engine/game_object.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// The point of the parent's space seen from inside the transform: the inverse of ToParentSpace.
Vector3 FromParentSpace(const Transform& transform, Vector3 point) {
    // Offset, rotation and scale are undone in that order. With a parent at (10, 0), turned 90
    // degrees and scaled by 2, (10, 4) moves to (0, 4), turns to (4, 0) and divides to (2, 0).
    const Vector3 moved = point - transform.localPosition;
    const float radians = -transform.localRotationZ * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    const Vector3 turned{moved.x * cosine - moved.y * sine, moved.x * sine + moved.y * cosine, moved.z};
    const auto divide = [](float value, float scale) { return scale != 0 ? value / scale : 0; };
    return {divide(turned.x, transform.localScale.x), divide(turned.y, transform.localScale.y),
            divide(turned.z, transform.localScale.z)};
}

Vector3 IntoParentOf(const GameObject& object, Vector3 worldPoint) {
    const GameObject* parent = object.Parent();
    if (parent == nullptr) {
        return worldPoint;
    }
    return FromParentSpace(parent->GetTransform(), IntoParentOf(*parent, worldPoint));
}

} // namespace

void SetWorldPosition(GameObject& object, Vector3 worldPosition) {
    object.GetTransform().localPosition = IntoParentOf(object, worldPosition);
}

} // namespace engine
