#include "battle/context/battle_layers.h"

#include "engine/physics/trigger_system.h"

namespace battle {

void BattleLayers::Apply(engine::physics::TriggerSystem& triggers) {
    for (const int layer : {Body, Sensor, Weapon}) {
        for (const int other : {Body, Sensor, Weapon}) {
            triggers.SetLayersCollide(layer, other, false);
        }
    }
    triggers.SetLayersCollide(Sensor, Body, true);
    triggers.SetLayersCollide(Weapon, Body, true);
}

} // namespace battle
