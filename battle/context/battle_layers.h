#pragma once

namespace engine::physics {
class TriggerSystem;
}

namespace battle {

// Collision layers of the battle's objects. Sensors and weapons touch bodies (units and castles)
// only, so the thousands of sensor circles of a crowded field cost nothing against each other.
struct BattleLayers {
    static constexpr int Body = 8;
    static constexpr int Sensor = 9;
    static constexpr int Weapon = 10;

    static void Apply(engine::physics::TriggerSystem& triggers);
};

} // namespace battle
