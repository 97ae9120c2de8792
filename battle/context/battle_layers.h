#pragma once

#include <optional>
#include <string_view>

namespace engine {
class GameObject;
}
namespace engine::physics {
class TriggerSystem;
}

namespace battle {

// Collision layers of the battle's objects. Sensors and weapons touch bodies (units and castles)
// only, so the thousands of sensor circles of a crowded field cost nothing against each other.
// Objects that know their side (units by the castle they march on, castles by their own) move to
// that side's layers, whose sensors and weapons touch only the other side's bodies: every one of
// them ignores its friends, so a crowd does not pay for its own.
struct BattleLayers {
    static constexpr int Body = 8;
    static constexpr int Sensor = 9;
    static constexpr int Weapon = 10;

    // The side of the player's castle and the units marching on the enemy's, and the other one.
    enum class Side { Player, Enemy };
    static constexpr int PlayerBody = 11;
    static constexpr int EnemyBody = 12;
    static constexpr int PlayerSensor = 13;
    static constexpr int EnemySensor = 14;
    static constexpr int PlayerWeapon = 15;
    static constexpr int EnemyWeapon = 16;

    static void Apply(engine::physics::TriggerSystem& triggers);

    // The side of a castle by its name, and of a unit by the name of the castle it marches on;
    // nothing for other castles, whose objects keep the shared layers.
    static std::optional<Side> SideOfCastle(std::string_view castleName);
    static std::optional<Side> SideMarchingOn(std::string_view goalName);
    // Moves the object and everything under it from the shared layers to the side's.
    static void Join(engine::GameObject& object, std::optional<Side> side);
};

} // namespace battle
