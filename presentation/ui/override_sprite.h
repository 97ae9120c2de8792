#pragma once

#include "engine/behaviour.h"

#include <string>

namespace engine::drawing {
class SpriteRenderer;
}

// Draws another picture in place of its sprite renderer's sprite, given again after every
// frame's updates so the override outlives the renderer's own changes.
class OverrideSprite final : public engine::Behaviour {
public:
    engine::drawing::SpriteRenderer* sr = nullptr;
    // The replacement's address, as authored.
    std::string texture;

    const std::string& overrideTexture() const { return texture; }
    void overrideTexture(std::string replacement);
    void Init();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Apply();
};
