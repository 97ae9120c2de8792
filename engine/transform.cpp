#include "engine/transform.h"

#include <numbers>

namespace engine {

Vector3 Transform::ToParentSpace(Vector3 point) const {
    const Vector3 scaled = Vector3::Scale(point, localScale);
    // Unturned, the common case: the same sums as below with a cosine of 1 and a sine of 0.
    if (localRotationZ == 0) {
        return Vector3{scaled.x - scaled.y * 0.0f, scaled.x * 0.0f + scaled.y, scaled.z} + localPosition;
    }
    const float radians = localRotationZ * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return Vector3{scaled.x * cosine - scaled.y * sine, scaled.x * sine + scaled.y * cosine, scaled.z} +
           localPosition;
}

} // namespace engine
