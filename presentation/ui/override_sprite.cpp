/*
 * Writes the stored texture to the sprite renderer on waking, on replacement and after each
 * frame's updates. A replacement given before Awake looks the renderer up itself; without one, the
 * texture is just kept.
 */
#include "presentation/ui/override_sprite.h"

#include "engine/drawing/sprite_renderer.h"
#include "engine/game_object.h"

#include <utility>

void OverrideSprite::Init() {
    sr = GetGameObject().GetComponent<engine::drawing::SpriteRenderer>();
}

void OverrideSprite::overrideTexture(std::string replacement) {
    texture = std::move(replacement);
    if (sr == nullptr) {
        Init();
    }
    Apply();
}

void OverrideSprite::Awake() {
    Init();
    overrideTexture(texture);
}

void OverrideSprite::LateUpdate() {
    Apply();
}

void OverrideSprite::Apply() {
    if (sr != nullptr) {
        sr->textureOverride = texture;
    }
}
