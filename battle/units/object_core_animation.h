#pragma once

#include "engine/behaviour.h"
#include "engine/routine.h"
#include "engine/vector.h"

#include <memory>
#include <string>

class CastleCoreAnimation;
class MonsterCoreAnimation;

namespace battle {
class BattleContext;
}
namespace engine::physics {
class CircleCollider;
}

// Everything that can be hit in a battle: a castle or a unit.
class ObjectCoreAnimation : public engine::Behaviour {
public:
    // Never clamped; may fall below 0.
    int hp = 1;
    // A hit flash is running on this object.
    bool isDamaging = false;

    virtual bool IsAlive() const { return hp > 0; }
    // The one entry through which weapons, bombs and the battle clock deal damage.
    virtual void Damaged(int /*value*/) {}

    // The hit flash: colorSprite shown through a sprite mask of the frame on show for waitTime
    // seconds, the animator paused meanwhile. Nothing while a flash runs, when dead, or on an
    // object without a sprite renderer.
    engine::Routine LitColor(std::string colorSprite, float waitTime);

    // Cheap kind tests for the hot target checks.
    virtual const CastleCoreAnimation* AsCastle() const { return nullptr; }
    virtual const MonsterCoreAnimation* AsUnit() const { return nullptr; }
    virtual MonsterCoreAnimation* AsUnit() { return nullptr; }

    // The body circle on its object; sensors and splash damage test against it.
    engine::physics::CircleCollider* Body() const;
    engine::Vector2 Position2D() const;
    std::shared_ptr<battle::BattleContext> Battle() const { return battle_.lock(); }

protected:
    std::weak_ptr<battle::BattleContext> battle_;
};
