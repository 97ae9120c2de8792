#pragma once

#include "engine/vector.h"

#include <memory>
#include <string>

class CastleCoreAnimation;
class Monster;
class MonsterCoreAnimation;
class Weapon;
class WeaponCoreAnimation;

namespace battle {
class BattleContext;
}
namespace engine {
class GameObject;
}

namespace battle {

// Builds the battle's objects with the components their templates carry: castles, units and
// weapon objects, each with its colliders on the battle's layers, its sensors and its animator.
class BattleObjectBuilder {
public:
    static constexpr float CastleBodyRadius = 1.0f;
    static constexpr float UnitBodyRadius = 0.35f;
    static constexpr float UnitStoppingDistance = 0.1f;

    // A castle named "PlayerCastle" or "EnemyCastle" at a point under the map, with its sensor.
    static CastleCoreAnimation& MakeCastle(engine::GameObject& map, const std::string& name,
                                           engine::Vector3 at);
    // A unit object for the monster at a point under the unit area, not yet set up.
    static MonsterCoreAnimation& MakeUnit(engine::GameObject& unitArea, const Monster& monster,
                                          engine::Vector3 at);
    // The weapon object of the weapon's kind under the parent, inactive once loaded; its trigger
    // is sized by the kind's attack type.
    static WeaponCoreAnimation* MakeWeaponObject(engine::GameObject& parent, const Weapon& weapon);

    // Makes a unit and starts its set-up with every unit on the field, marching on the goal.
    static MonsterCoreAnimation& Spawn(const std::shared_ptr<BattleContext>& context,
                                       std::shared_ptr<Monster> monster, CastleCoreAnimation& goal,
                                       engine::Vector3 at, engine::GameObject& unitArea,
                                       engine::GameObject& weaponArea);
};

} // namespace battle
