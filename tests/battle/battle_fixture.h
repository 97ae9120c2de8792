/*
 * Sets up a small battle for each test and lets the test drive it frame by frame. The constructor
 * writes weapon and unit records into a temporary content folder, joins a stepper and a context,
 * hooks in recorders for damage and effects, and then places both castles. Tests add units with
 * Spawn, advance time through pump_, and read hits_, effects_ and log_ afterwards. Unit set-up
 * runs on over the following frames, so a test that needs a weapon calls Settle first.
 */
#pragma once

#include "battle/context/battle_context.h"
#include "battle/context/battle_stepper.h"
#include "battle/objects/battle_object_builder.h"
#include "battle/results/battle_components.h"
#include "battle/units/castle_core_animation.h"
#include "battle/units/monster_core_animation.h"
#include "battle/weapons/weapon_core_animation.h"
#include "engine/templates/component_registry.h"
#include "state/masters/monster_master.h"
#include "state/models/battle_data.h"
#include "state/models/model.h"
#include "state/models/monster.h"
#include "state/models/weapon.h"
#include "tests/support/captured_log.h"
#include "tests/support/frame_pump.h"
#include "tests/support/straight_nav_mesh.h"
#include "tests/support/temp_content_folder.h"

#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// A battle on an open field: the player's castle at (0, -10), the enemy's at (0, 10), weapon
// masters for the kinds the tests use, and the frame pump. Hits and made effects are recorded.
class BattleTest : public ::testing::Test {
protected:
    // source is empty when the damage came without a source object, which is how tests tell a
    // death rupture from a weapon hit.
    struct HitRecord {
        std::string source;
        std::string target;
        int damage;
    };

    // Every unit of the tests is built from this template.
    static constexpr const char* UnitTemplate = "Prefabs/Monster/Unit";

    BattleTest() {
        battle::RegisterBattleComponents(engine::templates::GetComponentRegistry());
        // The pool of masters is static and outlives a test, so it is emptied here and again in
        // the destructor; otherwise a master loaded by one test could be found by the next.
        Model::PooLResourceMasters.clear();
        // Each weapon's trigger is its splash area, as the shipped weapon templates size it.
        for (const auto& [kind, radius] : {std::pair{"Sword", 0.6},
                                           {"Bow", 0.4},
                                           {"Axe", 1.5},
                                           {"Fire", 1.0},
                                           {"LongBomb", 1.2},
                                           {"RainbowLaser", 0.3},
                                           {"Castle", 0.4},
                                           {"SetDeathBomb", 0.3},
                                           {"DeathBomb", 2.0},
                                           {"DeathRupture", 2.0}}) {
            const std::string prefab = std::string("Prefabs/Weapon/") + kind;
            // All weapons get the same timing, and the timing tests count on it: 0.8 s is 51.2
            // frames of 1/64 s. Spear has no record here, and the test of a missing weapon depends
            // on that.
            content_.WriteRecord(std::string("Assets/Model/Weapon/") + kind + ".asset",
                                 {{"damageTiming", 60}, {"attackTime", 0.8}, {"animationPrefab", prefab}});
            content_.WriteRecord(prefab, WeaponTemplate(kind, radius));
        }
        content_.WriteRecord(UnitTemplate, nlohmann::json::parse(UnitTemplateText));
        engine::World& world = pump_.GetWorld();
        stepper_ = &world.CreateObject("Battle").AddComponent<battle::BattleStepper>();
        context_ = std::make_shared<battle::BattleContext>(world, std::make_shared<BattleData>(), *stepper_);
        // The context needs the stepper to be built and the stepper needs the context to work, so
        // the link back is made in a second step.
        stepper_->SetContext(context_);
        context_->navMesh = &navMesh_;
        // Effects need no template in these tests: the address is noted and a bare object of that
        // name is placed where the effect was asked for.
        context_->makeEffect = [this](const std::string& address, engine::Vector3 at) {
            effects_.push_back(address);
            engine::GameObject& effect = pump_.GetWorld().CreateObject(address);
            effect.GetTransform().localPosition = at;
            return &effect;
        };
        context_->onDamage = [this](const engine::GameObject* source, const engine::GameObject& target,
                                    int damage) {
            hits_.push_back({source != nullptr ? source->Name() : "", target.Name(), damage});
        };
        map_ = &world.CreateObject("Map");
        units_ = &world.CreateObject("Units");
        weapons_ = &world.CreateObject("Weapons");
        // The castles come last because their Init receives context_, which by now has its mesh
        // and both recorders.
        player_ = &MakeCastle(std::string(battle::BattleContext::PlayerCastleName), {0, -10, 0});
        enemy_ = &MakeCastle(std::string(battle::BattleContext::EnemyCastleName), {0, 10, 0});
    }
    ~BattleTest() override {
        // Loads still under way end first, so no set-up is left waiting on them.
        for (int i = 0; i < 5; ++i) {
            content_.Assets().CompleteDue();
        }
        // The fixture gives up its share of the context before the pool is emptied for the next
        // test.
        context_.reset();
        Model::PooLResourceMasters.clear();
    }

    CastleCoreAnimation& MakeCastle(const std::string& name, engine::Vector3 at, int level = 1) {
        CastleCoreAnimation& castle = battle::BattleObjectBuilder::MakeCastle(*map_, name, at);
        castle.Init(context_, "DamageColor", "Prefabs/Effect/CastleFall", level);
        return castle;
    }

    // The Attack state does not loop, plays while the Attack flag is set and takes its speed from
    // the Speed parameter. These names are matched as text, so they must stay equal to the ones
    // the weapon code sets.
    static nlohmann::json WeaponTemplate(const std::string& kind, double radius) {
        return {{"name", kind},
                {"layer", 10},
                {"tag", "Weapon"},
                {"components",
                 {{{"type", "CircleCollider"}, {"fields", {{"radius", radius}}}},
                  {{"type", "SpriteRenderer"}},
                  {{"type", "SpriteAnimator"},
                   {"fields",
                    {{"states",
                      {{{"name", "Idle"}},
                       {{"name", "Attack"},
                        {"loop", false},
                        {"whileBool", "Attack"},
                        {"speedParameter", "Speed"}}}}}}},
                  {{"type", "WeaponCoreAnimation"}}}}};
    }
    // Fields such as statusPanel and hpBarGameObject refer to children by path, so renaming a
    // child below means changing the field as well. Both sensor circles are written with radius 0,
    // so the template itself gives them no reach, and the status panel starts inactive.
    static constexpr const char* UnitTemplateText = R"({
        "layer": 8, "tag": "Monster",
        "components": [{"type": "RigidBody"}, {"type": "CircleCollider", "fields": {"radius": 0.35}},
                       {"type": "NavMeshAgent2D", "fields": {"stoppingDistance": 0.1}}, {"type": "SpriteRenderer"},
                       {"type": "SpriteAnimator", "fields": {"states": [{"name": "Walk"}, {"name": "Dash", "whileBool": "Dash"}]}},
                       {"type": "MonsterCoreAnimation", "fields": {"statusPanel": "StatusPanel",
                        "hpBarGameObject": "StatusPanel/HpBar", "targetSensor": "TargetSensor", "attackSensor": "AttackSensor"}}],
        "children": [
            {"name": "TargetSensor", "layer": 9, "components": [{"type": "CircleCollider", "fields": {"radius": 0}}, {"type": "TargetSensor"}]},
            {"name": "AttackSensor", "layer": 9, "components": [{"type": "CircleCollider", "fields": {"radius": 0}}, {"type": "AttackSensor"}]},
            {"name": "StatusPanel", "active": false, "children": [{"name": "HpBar"}]}]})";

    // A monster master with the authored defaults, a sword and a short search range.
    static std::shared_ptr<MonsterMaster> Master(const std::string& name) {
        auto master = std::make_shared<MonsterMaster>();
        master->name = name;
        master->faceSprite = name;
        master->ability.searchRange = 3;
        return master;
    }

    // A unit at the point that joins the battle at once, marching on the goal.
    MonsterCoreAnimation& Spawn(const std::shared_ptr<MonsterMaster>& master, CastleCoreAnimation& goal,
                                engine::Vector3 at, int level = 1) {
        auto monster = Monster::Create(master);
        // The level is set before Init receives the monster, because the unit's hit points depend
        // on it.
        monster->SetLevel(level);
        MonsterCoreAnimation* unit = battle::BattleObjectBuilder::MakeUnit(*units_, UnitTemplate, at);
        if (unit == nullptr) {
            // An ASSERT macro needs a function that returns void, so a template that fails to
            // build is raised as an exception instead.
            throw std::logic_error("the test unit template builds no unit");
        }
        // Hit records keep object names, so the unit takes its master's name for the tests to
        // recognise it by.
        unit->GetGameObject().SetName(master->name);
        // The set-up is started and not awaited, so the unit comes back with its hit points while
        // its weapon may still be loading. Binding the task to the unit's lifetime ends it if the
        // unit is destroyed first.
        unit->Init(context_, std::move(monster), weapons_, "DamageColor", "Prefabs/Effect/Death", &goal,
                   context_->Units())
            .BindTo(unit->OwnerLifetime())
            .Forget();
        return *unit;
    }
    // Three frames let a set-up finish when the test has added no load latency.
    void Settle() { pump_.Step(3); }

    // Members are destroyed in reverse order, so pump_ goes before the mesh, the content folder
    // and the lists that the recorders write to. Keep pump_ below them.
    std::vector<HitRecord> hits_;
    std::vector<std::string> effects_;
    support::CapturedLog log_;
    support::TempContentFolder content_;
    support::StraightNavMesh navMesh_;
    support::FramePump pump_;
    battle::BattleStepper* stepper_ = nullptr;
    std::shared_ptr<battle::BattleContext> context_;
    engine::GameObject* map_ = nullptr;
    engine::GameObject* units_ = nullptr;
    engine::GameObject* weapons_ = nullptr;
    // Plain pointers that own nothing. A castle that has fallen is destroyed, so a test that goes
    // that far must watch it through an engine::Ref.
    CastleCoreAnimation* player_ = nullptr;
    CastleCoreAnimation* enemy_ = nullptr;
};
