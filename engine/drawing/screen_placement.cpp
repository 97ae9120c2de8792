/*
 * Converts between an object's y-up local space and y-down screen pixels. ToScreen scales, flips
 * y, turns and then shifts by the origin; ToLocal undoes those steps in reverse order, and Child
 * and ScreenRectOf build on ToScreen.
 */
#include "engine/drawing/screen_placement.h"

#include <cmath>
#include <numbers>

namespace engine::drawing {
namespace {

Vector2 RotateClockwise(Vector2 v, float degrees) {
    if (degrees == 0) {
        return v;
    }
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // Screen y points down, so this turns clockwise as seen.
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

} // namespace

Vector2 ScreenPlacement::ToScreen(Vector2 local) const {
    // With scale 100 and rotation 90, local (1, 0) becomes (100, 0) and then (0, 100), straight
    // below the origin.
    return origin + RotateClockwise({local.x * scale.x, -local.y * scale.y}, rotation);
}

Vector2 ScreenPlacement::ToLocal(Vector2 screen) const {
    const Vector2 turned = RotateClockwise(screen - origin, -rotation);
    return {scale.x != 0 ? turned.x / scale.x : 0, scale.y != 0 ? -turned.y / scale.y : 0};
}

ScreenPlacement ScreenPlacement::Child(Vector2 localPosition, Vector2 localScale,
                                       float localRotationDegrees) const {
    // The local rotation counts counter-clockwise and the stored one clockwise, hence the
    // subtraction.
    return {ToScreen(localPosition),
            {scale.x * localScale.x, scale.y * localScale.y},
            rotation - localRotationDegrees};
}

Rect ScreenPlacement::ScreenRectOf(const Rect& localRect) const {
    const Vector2 centre = ToScreen({localRect.x + localRect.width / 2, localRect.y + localRect.height / 2});
    // A mirrored axis has a negative scale; the absolute value keeps the rect's size positive.
    const float width = std::abs(localRect.width * scale.x);
    const float height = std::abs(localRect.height * scale.y);
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

} // namespace engine::drawing
