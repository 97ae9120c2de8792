#include "battle/units/object_core_animation.h"

#include "engine/anim/sprite_animator.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"

engine::Routine ObjectCoreAnimation::LitColor(std::string colorSprite, float waitTime) {
    auto* animator = GetGameObject().GetComponent<engine::anim::SpriteAnimator>();
    if (isDamaging || !IsAlive() || animator == nullptr || animator->HasMask()) {
        co_return;
    }
    isDamaging = true;
    animator->Pause();
    animator->ShowThroughMask(std::move(colorSprite));
    co_await engine::WaitSeconds{waitTime};
    animator->EndMask();
    animator->Resume();
    isDamaging = false;
}

engine::physics::CircleCollider* ObjectCoreAnimation::Body() const {
    return GetGameObject().GetComponent<engine::physics::CircleCollider>();
}

engine::Vector2 ObjectCoreAnimation::Position2D() const {
    const engine::Vector3 position = GetGameObject().WorldPosition();
    return {position.x, position.y};
}
