#pragma once

#include "engine/behaviour.h"

#include <string_view>

namespace engine {
class Camera;
}

// Keeps the main camera's view height right for the screen's aspect, so the design dimension
// chosen stays visible: on creation, and every frame while `_isAlwaysUpdate` is on. A screen
// below one pixel either way is skipped.
class CameraSizeUpdater final : public engine::Behaviour {
public:
    enum class BaseType { Both = 0, Width = 1, Height = 2 };

    // The main camera unless set.
    engine::Camera* _camera = nullptr;
    BaseType _baseType = BaseType::Both;
    float _baseWidth = 1280;
    float _baseHeight = 1920;
    float _pixelPerUnit = 100;
    bool _isAlwaysUpdate = false;
    float _currentAspect = 0;

    void UpdateOrthographicSize();

protected:
    void Awake() override;
    void Update() override;
};

bool FromName(std::string_view name, CameraSizeUpdater::BaseType& value);
