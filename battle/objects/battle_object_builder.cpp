#include "battle/objects/battle_object_builder.h"

#include "battle/context/battle_context.h"
#include "battle/context/battle_layers.h"
#include "battle/navigation/nav_mesh_agent_2d.h"
#include "battle/sensors/castle_sensor.h"
#include "battle/sensors/target_sensor.h"
#include "battle/units/castle_core_animation.h"
#include "battle/units/monster_core_animation.h"
#include "battle/weapons/weapon_core_animation.h"
#include "engine/anim/sprite_animator.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/world.h"
#include "state/masters/monster_master.h"
#include "state/models/monster.h"
#include "state/models/weapon.h"

namespace battle {

namespace {

engine::GameObject& MakeChild(engine::GameObject& parent, std::string name, int layer, engine::Vector3 at) {
    engine::GameObject& object = parent.GetWorld().CreateObject(std::move(name), &parent);
    object.SetLayer(layer);
    object.GetTransform().localPosition = at;
    return object;
}

template <class Sensor> Sensor& MakeSensor(engine::GameObject& owner, const char* name) {
    engine::GameObject& object = MakeChild(owner, name, BattleLayers::Sensor, {});
    object.AddComponent<engine::physics::CircleCollider>(0.0f);
    return object.AddComponent<Sensor>();
}

// The trigger of a weapon object: the splash area of its attack.
float TriggerRadius(Weapon::AttackType type) {
    switch (type) {
    case Weapon::AttackType::CloseRange:
        return 0.6f;
    case Weapon::AttackType::AroundRange:
        return 1.5f;
    case Weapon::AttackType::DirectAttack:
        return 1.0f;
    case Weapon::AttackType::LongBomb:
        return 1.2f;
    case Weapon::AttackType::DamageBomb:
        return 2.0f;
    case Weapon::AttackType::LongRange:
        // Touching a body (0.4 + 0.35) before counting as arrived (0.7), so the target is hit.
        return 0.4f;
    case Weapon::AttackType::PenetratingRay:
    case Weapon::AttackType::SetDamageBomb:
        return 0.3f;
    }
    return 0.3f;
}

// Frame addresses of a plain shape until the battle art is drawn.
std::vector<std::string> Frames(const std::string& sprite, int count) {
    std::vector<std::string> frames;
    for (int i = 0; i < count; ++i) {
        frames.push_back("Sprites/Battle/" + sprite + "_" + std::to_string(i));
    }
    return frames;
}

} // namespace

CastleCoreAnimation& BattleObjectBuilder::MakeCastle(engine::GameObject& map, const std::string& name,
                                                     engine::Vector3 at) {
    engine::GameObject& object = MakeChild(map, name, BattleLayers::Body, at);
    object.SetTag(std::string(BattleContext::CastleTag));
    object.AddComponent<engine::physics::RigidBody>();
    object.AddComponent<engine::physics::CircleCollider>(CastleBodyRadius);
    object.AddComponent<engine::anim::SpriteAnimator>().AddState(
        {"Idle", Frames(name, 1), 1, true, "", "", ""});
    auto& castle = object.AddComponent<CastleCoreAnimation>();
    castle.castleSensor = MakeSensor<CastleSensor>(object, "CastleSensor");
    return castle;
}

MonsterCoreAnimation& BattleObjectBuilder::MakeUnit(engine::GameObject& unitArea, const Monster& monster,
                                                    engine::Vector3 at) {
    const std::string sprite = monster.Master() != nullptr ? monster.Master()->faceSprite : "Monster";
    engine::GameObject& object = MakeChild(unitArea, sprite, BattleLayers::Body, at);
    object.SetTag(std::string(BattleContext::MonsterTag));
    object.AddComponent<engine::physics::RigidBody>();
    object.AddComponent<engine::physics::CircleCollider>(UnitBodyRadius);
    object.AddComponent<NavMeshAgent2D>().stoppingDistance = UnitStoppingDistance;
    object.AddComponent<engine::drawing::SpriteRenderer>();
    auto& animator = object.AddComponent<engine::anim::SpriteAnimator>();
    animator.AddState({"Walk", Frames(sprite + "_Walk", 2), 4, true, "", "", ""});
    animator.AddState({"Dash", Frames(sprite + "_Walk", 2), 8, true, "Dash", "", ""});
    engine::GameObject& panel = MakeChild(object, "StatusPanel", 0, {0, 0.6f, 0});
    engine::GameObject& bar = MakeChild(panel, "HpBar", 0, {});
    auto& unit = object.AddComponent<MonsterCoreAnimation>();
    unit.statusPanel = panel;
    unit.hpBarGameObject = bar;
    unit.targetSensor = MakeSensor<TargetSensor>(object, "TargetSensor");
    unit.attackSensor = MakeSensor<AttackSensor>(object, "AttackSensor");
    // The references are bound now, so the creation step runs again with them.
    panel.SetActive(false);
    return unit;
}

WeaponCoreAnimation* BattleObjectBuilder::MakeWeaponObject(engine::GameObject& parent, const Weapon& weapon) {
    const std::string name(ToString(weapon.GetKind()));
    engine::GameObject& object = MakeChild(parent, name, BattleLayers::Weapon, {});
    object.SetTag("Weapon");
    object.AddComponent<engine::physics::CircleCollider>(TriggerRadius(weapon.GetAttackType()));
    object.AddComponent<engine::drawing::SpriteRenderer>();
    auto& animator = object.AddComponent<engine::anim::SpriteAnimator>();
    animator.AddState({"Idle", Frames(name, 1), 1, true, "", "", ""});
    animator.AddState({"Attack", Frames(name, 4), 8, false, "Attack", "", "Speed"});
    return &object.AddComponent<WeaponCoreAnimation>();
}

MonsterCoreAnimation& BattleObjectBuilder::Spawn(const std::shared_ptr<BattleContext>& context,
                                                 std::shared_ptr<Monster> monster, CastleCoreAnimation& goal,
                                                 engine::Vector3 at, engine::GameObject& unitArea,
                                                 engine::GameObject& weaponArea) {
    MonsterCoreAnimation& unit = MakeUnit(unitArea, *monster, at);
    std::vector<MonsterCoreAnimation*> all = context->Units();
    all.push_back(&unit);
    unit.Init(context, std::move(monster), &weaponArea, "DamageColor", "Prefabs/Effect/Death", &goal,
              std::move(all))
        .BindTo(unit.OwnerLifetime())
        .Forget();
    return unit;
}

} // namespace battle
