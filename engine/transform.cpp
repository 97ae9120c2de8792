#include "engine/transform.h"

#include <numbers>

namespace engine {

Vector3 Transform::ToParentSpace(Vector3 point) const {
    const Vector3 scaled = Vector3::Scale(point, localScale);
    const float radians = localRotationZ * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return Vector3{scaled.x * cosine - scaled.y * sine, scaled.x * sine + scaled.y * cosine, scaled.z} +
           localPosition;
}

} // namespace engine
