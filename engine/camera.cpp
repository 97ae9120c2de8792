/*
 * Setters log and ignore unusable sizes, so the mapping from a screen point to the world can
 * divide by the screen height unchecked.
 */
#include "engine/camera.h"

#include "engine/log.h"

#include <cmath>
#include <string>

namespace engine {

void Camera::SetOrthographicSize(float size) {
    // Written as a negated comparison so that NaN, which fails size > 0, is refused too.
    if (!(size > 0) || !std::isfinite(size)) {
        LogError("camera orthographic size must be positive, got " + std::to_string(size));
        return;
    }
    orthographicSize_ = size;
}

void Camera::SetScreenSize(int width, int height) {
    if (width < 1 || height < 1) {
        LogError("camera screen size must be at least 1x1, got " + std::to_string(width) + "x" +
                 std::to_string(height));
        return;
    }
    screenWidth_ = width;
    screenHeight_ = height;
}

Vector3 Camera::ScreenToWorld(Vector2 screenPoint, float depth) const {
    // With the defaults this is 2 * 5 / 1280 = 0.0078125, so screen point (360, 0) maps 5 units
    // above the camera.
    const float unitsPerPixel = 2 * orthographicSize_ / static_cast<float>(screenHeight_);
    const float fromCentreX = screenPoint.x - static_cast<float>(screenWidth_) / 2;
    const float fromCentreY = static_cast<float>(screenHeight_) / 2 - screenPoint.y;
    return {position_.x + fromCentreX * unitsPerPixel, position_.y + fromCentreY * unitsPerPixel,
            position_.z + depth};
}

} // namespace engine
