/*
 * Supplies the hit flash and the position and body lookups that castles and units share. The flash
 * is a routine that borrows the object's renderer for a while: isDamaging is raised before the
 * wait and lowered after it, so a second flash started in between returns at once.
 */
#include "battle/units/object_core_animation.h"

#include "engine/anim/sprite_animator.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"

engine::Routine ObjectCoreAnimation::LitColor(std::string colorSprite, float waitTime) {
    auto* renderer = GetGameObject().GetComponent<engine::drawing::SpriteRenderer>();
    // The routine ends by setting the mask mode to None, which would lose the setting of an object
    // already drawn inside a mask.
    const bool masked = renderer != nullptr && renderer->maskInteraction ==
                                                   engine::drawing::SpriteMaskInteraction::VisibleInsideMask;
    if (isDamaging || !IsAlive() || renderer == nullptr || masked) {
        co_return;
    }
    isDamaging = true;
    // Components stay once added: one mask per object serves every flash.
    auto* mask = GetGameObject().GetComponent<engine::drawing::SpriteMask>();
    if (mask == nullptr) {
        mask = &GetGameObject().AddComponent<engine::drawing::SpriteMask>();
    }
    auto* animator = GetGameObject().GetComponent<engine::anim::SpriteAnimator>();
    if (animator != nullptr) {
        animator->Pause();
    }
    // The mask must take the current frame before the renderer's sprite is replaced: it shapes the
    // flash and is also the copy restored afterwards.
    mask->sprite = renderer->sprite;
    renderer->maskInteraction = engine::drawing::SpriteMaskInteraction::VisibleInsideMask;
    renderer->sprite = std::move(colorSprite);
    co_await engine::WaitSeconds{waitTime};
    renderer->maskInteraction = engine::drawing::SpriteMaskInteraction::None;
    renderer->sprite = mask->sprite;
    if (animator != nullptr) {
        animator->Resume();
    }
    isDamaging = false;
}

engine::physics::CircleCollider* ObjectCoreAnimation::Body() const {
    return GetGameObject().GetComponent<engine::physics::CircleCollider>();
}

engine::Vector2 ObjectCoreAnimation::Position2D() const {
    const engine::Vector3 position = GetGameObject().WorldPosition();
    return {position.x, position.y};
}
