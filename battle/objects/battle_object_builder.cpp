#include "battle/objects/battle_object_builder.h"

#include "battle/context/battle_context.h"
#include "battle/context/battle_layers.h"
#include "battle/objects/motion.h"
#include "battle/sensors/castle_sensor.h"
#include "battle/units/castle_core_animation.h"
#include "battle/units/monster_core_animation.h"
#include "battle/weapons/weapon_core_animation.h"
#include "engine/anim/sprite_animator.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/templates/template_loader.h"
#include "engine/world.h"
#include "state/masters/weapon_master.h"
#include "state/models/monster.h"
#include "state/models/weapon.h"
#include "state/util/util.h"

namespace battle {

namespace {

engine::GameObject& MakeChild(engine::GameObject& parent, std::string name, int layer, engine::Vector3 at) {
    engine::GameObject& object = parent.GetWorld().CreateObject(std::move(name), &parent);
    object.SetLayer(layer);
    object.GetTransform().localPosition = at;
    return object;
}

// The template's instance under the parent with the component it must carry; null (logged, the
// instance gone) without either.
template <class T> T* InstantiateWith(engine::GameObject& parent, const std::string& address) {
    if (address.empty()) {
        return nullptr;
    }
    engine::GameObject* object = engine::templates::InstantiateAddress(parent.GetWorld(), address, &parent);
    if (object == nullptr) {
        return nullptr;
    }
    T* component = object->GetComponent<T>();
    if (component == nullptr) {
        Util::ErrorLog(address + " holds no battle behaviour of its kind");
        object->GetWorld().Destroy(*object);
    }
    return component;
}

} // namespace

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

MonsterCoreAnimation* BattleObjectBuilder::MakeUnit(engine::GameObject& unitArea,
                                                    const std::string& unitTemplate, engine::Vector3 at) {
    MonsterCoreAnimation* unit = InstantiateWith<MonsterCoreAnimation>(unitArea, unitTemplate);
    if (unit != nullptr) {
        PlaceAt(unit->GetGameObject(), at);
    }
    return unit;
}

WeaponCoreAnimation* BattleObjectBuilder::MakeWeaponObject(engine::GameObject& parent, const Weapon& weapon) {
    if (weapon.Master() == nullptr) {
        Util::ErrorLog(std::string(ToString(weapon.GetKind())) + ": no weapon master, so no weapon object");
        return nullptr;
    }
    return InstantiateWith<WeaponCoreAnimation>(parent, weapon.Master()->animationPrefab);
}

MonsterCoreAnimation* BattleObjectBuilder::Spawn(const std::shared_ptr<BattleContext>& context,
                                                 std::shared_ptr<Monster> monster,
                                                 const std::string& unitTemplate, CastleCoreAnimation& goal,
                                                 engine::Vector3 at, engine::GameObject& unitArea,
                                                 engine::GameObject& weaponArea) {
    MonsterCoreAnimation* unit = MakeUnit(unitArea, unitTemplate, at);
    if (unit == nullptr) {
        return nullptr;
    }
    std::vector<MonsterCoreAnimation*> all = context->Units();
    all.push_back(unit);
    unit->Init(context, std::move(monster), &weaponArea, "DamageColor", "Prefabs/Effect/Death", &goal,
               std::move(all))
        .BindTo(unit->OwnerLifetime())
        .Forget();
    return unit;
}

} // namespace battle
