/*
 * Assembles castles component by component and units from templates. Both start on shared layers
 * or on those their template gives, and neither is set up for fighting here. A castle's point is
 * local to the map, while a unit's is a world point.
 */
#include "battle/objects/battle_object_builder.h"

#include "battle/context/battle_context.h"
#include "battle/context/battle_layers.h"
#include "battle/context/battle_templates.h"
#include "battle/context/motion.h"
#include "battle/sensors/castle_sensor.h"
#include "battle/units/castle_core_animation.h"
#include "battle/units/monster_core_animation.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/world.h"

namespace battle {

namespace {

// The position is an offset from the parent, not a world point.
engine::GameObject& MakeChild(engine::GameObject& parent, std::string name, int layer, engine::Vector3 at) {
    engine::GameObject& object = parent.GetWorld().CreateObject(std::move(name), &parent);
    object.SetLayer(layer);
    object.GetTransform().localPosition = at;
    return object;
}

} // namespace

// The body and its sensor are separate objects because each object has one layer, and sensors must
// collide differently from bodies. The sensor sits at the castle's centre and its circle starts
// with radius 0.
CastleCoreAnimation& BattleObjectBuilder::MakeCastle(engine::GameObject& map, const std::string& name,
                                                     engine::Vector3 at) {
    engine::GameObject& object = MakeChild(map, name, BattleLayers::Body, at);
    object.SetTag(std::string(BattleContext::CastleTag));
    object.AddComponent<engine::physics::RigidBody>();
    object.AddComponent<engine::physics::CircleCollider>(CastleBodyRadius);
    auto& castle = object.AddComponent<CastleCoreAnimation>();
    engine::GameObject& sensor = MakeChild(object, "CastleSensor", BattleLayers::Sensor, {});
    sensor.AddComponent<engine::physics::CircleCollider>(0.0f);
    castle.castleSensor = sensor.AddComponent<CastleSensor>();
    return castle;
}

// The instance first appears where its template puts it under the area, so it is moved to the
// world point afterwards. A null from the template is passed on for the caller to test.
MonsterCoreAnimation* BattleObjectBuilder::MakeUnit(engine::GameObject& unitArea,
                                                    const std::string& unitTemplate, engine::Vector3 at) {
    MonsterCoreAnimation* unit = battle::InstantiateWith<MonsterCoreAnimation>(unitArea, unitTemplate);
    if (unit != nullptr) {
        PlaceAt(unit->GetGameObject(), at);
    }
    return unit;
}

} // namespace battle
