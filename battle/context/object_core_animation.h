#pragma once

#include "battle/context/battle_behaviour.h"
#include "engine/routine.h"
#include "engine/vector.h"

#include <string>

class CastleCoreAnimation;
class Monster;
class MonsterCoreAnimation;

namespace engine::physics {
class CircleCollider;
}

// Everything that can be hit in a battle: a castle or a unit. Sensors and weapons see castles and
// units only through it: a unit's side is the castle it marches on.
class ObjectCoreAnimation : public battle::BattleBehaviour {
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
    // The castle a unit marches on; none for a castle, or for a unit not yet set up.
    virtual ObjectCoreAnimation* GoalCastle() const { return nullptr; }
    // The monster a unit fights as; none for a castle.
    virtual const ::Monster* FightingMonster() const { return nullptr; }

    // The body circle on its object; sensors and splash damage test against it.
    engine::physics::CircleCollider* Body() const;
    engine::Vector2 Position2D() const;
};

namespace battle {

// Whether the target fights on the unit's side: units marching on the same castle are friends, and
// a castle is an enemy only to the units marching on it. A unit without a monster or a goal, and a
// target that is no unit with a goal, count as friends.
bool IsAlly(const ObjectCoreAnimation& unit, const ObjectCoreAnimation* target);
// A unit's attack reach: its monster's reach (tenths of a unit) plus its body radius.
float AttackReach(const ObjectCoreAnimation& unit);

} // namespace battle
