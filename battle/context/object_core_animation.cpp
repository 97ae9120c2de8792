/*
 * Gives castles and units their shared hit flash, body lookup and flat position, and decides who
 * is a friend and how far a unit reaches. The friend test compares the castles that units march
 * on, and the flash guards itself with isDamaging.
 */
#include "battle/context/object_core_animation.h"

#include "engine/anim/sprite_animator.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "state/models/monster.h"

engine::Routine ObjectCoreAnimation::LitColor(std::string colorSprite, float waitTime) {
    auto* renderer = GetGameObject().GetComponent<engine::drawing::SpriteRenderer>();
    // A renderer already drawn inside a mask is left alone, because the flash ends by setting its
    // mask interaction to None.
    const bool masked = renderer != nullptr && renderer->maskInteraction ==
                                                   engine::drawing::SpriteMaskInteraction::VisibleInsideMask;
    if (isDamaging || !IsAlive() || renderer == nullptr || masked) {
        co_return;
    }
    // Set before the wait, so a second hit during the flash returns early.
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
    // The mask takes the current frame before the renderer's sprite is replaced. It then serves as
    // the saved copy from which the frame is restored after the wait.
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

namespace battle {

// For a unit marching on castle A, castle A is an enemy and every other castle a friend; a unit
// marching on A is a friend, one marching on B an enemy. Without a goal every castle differs from
// it, so all count as friends.
bool IsAlly(const ObjectCoreAnimation& unit, const ObjectCoreAnimation* target) {
    if (unit.FightingMonster() == nullptr || target == nullptr) {
        return true;
    }
    const ObjectCoreAnimation* goal = unit.GoalCastle();
    if (target->AsCastle() != nullptr) {
        return target != goal;
    }
    if (goal == nullptr || target->AsUnit() == nullptr) {
        return true;
    }
    const ObjectCoreAnimation* targetGoal = target->GoalCastle();
    return targetGoal == nullptr || targetGoal == goal;
}

// An attack range of 25 and a body radius of 0.5 give 2.5 + 0.5 = 3. A missing monster or body
// adds 0.
float AttackReach(const ObjectCoreAnimation& unit) {
    const auto* body = unit.Body();
    const ::Monster* monster = unit.FightingMonster();
    const float reach = monster != nullptr ? static_cast<float>(monster->AttackRange()) / 10.0f : 0.0f;
    return reach + (body != nullptr ? body->radius : 0.0f);
}

} // namespace battle
