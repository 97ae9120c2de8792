/*
 * Derives the camera's orthographic size from the design size and the screen's aspect, height over
 * width. Awake runs the calculation once, and Update repeats it while the flag is on. The camera
 * and the last aspect handled are kept between calls.
 */
#include "presentation/ui/camera_size_updater.h"

#include "engine/camera.h"
#include "engine/enum_names.h"
#include "engine/world.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool Approximately(float a, float b) {
    const float tolerance =
        std::max(0.000001f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min() * 8);
    return std::abs(b - a) < tolerance;
}

} // namespace

bool FromName(std::string_view name, CameraSizeUpdater::BaseType& value) {
    using BaseType = CameraSizeUpdater::BaseType;
    return engine::FromNameIn<BaseType>(
        {{BaseType::Both, "Both"}, {BaseType::Width, "Width"}, {BaseType::Height, "Height"}}, name, value);
}

void CameraSizeUpdater::Awake() {
    UpdateOrthographicSize();
}

void CameraSizeUpdater::Update() {
    if (_isAlwaysUpdate) {
        UpdateOrthographicSize();
    }
}

void CameraSizeUpdater::UpdateOrthographicSize() {
    engine::Camera& camera = _camera != nullptr ? *_camera : GetWorld().MainCamera();
    const auto width = static_cast<float>(camera.ScreenWidth());
    const auto height = static_cast<float>(camera.ScreenHeight());
    if (width < 1 || height < 1 || _baseWidth <= 0 || _pixelPerUnit <= 0) {
        return;
    }
    const float aspect = height / width;
    // The stored aspect starts at 0, so the first call with a real screen gets through. Later
    // changes to the base sizes or type take effect only once the aspect changes too.
    if (Approximately(aspect, _currentAspect)) {
        return;
    }
    _currentAspect = aspect;
    _camera = &camera;
    const float base = _baseHeight / _pixelPerUnit * 0.5f;
    const float baseAspect = _baseHeight / _baseWidth;
    // With the defaults, base is 9.6 and baseAspect 1.5; a screen of aspect 2 gives 9.6 * 2 / 1.5
    // = 12.8.
    const float widthKept = base * aspect / baseAspect;
    switch (_baseType) {
    case BaseType::Height:
        camera.SetOrthographicSize(base);
        break;
    case BaseType::Width:
        camera.SetOrthographicSize(widthKept);
        break;
    case BaseType::Both:
        // Takes the larger of the two sizes, so neither design dimension is cut off.
        camera.SetOrthographicSize(baseAspect > aspect ? base : widthKept);
        break;
    }
}
