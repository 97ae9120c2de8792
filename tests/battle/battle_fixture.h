#pragma once

#include "battle/context/battle_context.h"
#include "battle/context/battle_stepper.h"
#include "battle/objects/battle_object_builder.h"
#include "battle/units/castle_core_animation.h"
#include "battle/units/monster_core_animation.h"
#include "battle/weapons/weapon_core_animation.h"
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
#include <string>
#include <vector>

// A battle on an open field: the player's castle at (0, -10), the enemy's at (0, 10), weapon
// masters for the kinds the tests use, and the frame pump. Hits and made effects are recorded.
class BattleTest : public ::testing::Test {
protected:
    struct HitRecord {
        std::string source;
        std::string target;
        int damage;
    };

    BattleTest() {
        Model::PooLResourceMasters.clear();
        for (const char* kind : {"Sword", "Bow", "Axe", "Fire", "LongBomb", "RainbowLaser", "Castle",
                                 "SetDeathBomb", "DeathBomb", "DeathRupture"}) {
            content_.WriteRecord(std::string("Assets/Model/Weapon/") + kind + ".asset",
                                 {{"damageTiming", 60}, {"attackTime", 0.8}, {"animationPrefab", ""}});
        }
        engine::World& world = pump_.GetWorld();
        stepper_ = &world.CreateObject("Battle").AddComponent<battle::BattleStepper>();
        context_ = std::make_shared<battle::BattleContext>(world, std::make_shared<BattleData>(), *stepper_);
        stepper_->SetContext(context_);
        context_->navMesh = &navMesh_;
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
        player_ = &MakeCastle(std::string(battle::BattleContext::PlayerCastleName), {0, -10, 0});
        enemy_ = &MakeCastle(std::string(battle::BattleContext::EnemyCastleName), {0, 10, 0});
    }
    ~BattleTest() override {
        // Loads still under way end first, so no set-up is left waiting on them.
        for (int i = 0; i < 5; ++i) {
            content_.Assets().CompleteDue();
        }
        context_.reset();
        Model::PooLResourceMasters.clear();
    }

    CastleCoreAnimation& MakeCastle(const std::string& name, engine::Vector3 at, int level = 1) {
        CastleCoreAnimation& castle = battle::BattleObjectBuilder::MakeCastle(*map_, name, at);
        castle.Init(context_, "DamageColor", "Prefabs/Effect/CastleFall", level);
        return castle;
    }

    // A monster master with the authored defaults, a sword and a short search range.
    static std::shared_ptr<MonsterMaster> Master(const std::string& name) {
        auto master = std::make_shared<MonsterMaster>();
        master->name = name;
        master->faceSprite = name;
        master->ability.searchRange = 3;
        return master;
    }

    // Spawns and lets the set-up's weapon loads finish.
    MonsterCoreAnimation& Spawn(const std::shared_ptr<MonsterMaster>& master, CastleCoreAnimation& goal,
                                engine::Vector3 at, int level = 1) {
        auto monster = Monster::Create(master);
        monster->SetLevel(level);
        MonsterCoreAnimation& unit =
            battle::BattleObjectBuilder::Spawn(context_, monster, goal, at, *units_, *weapons_);
        return unit;
    }
    void Settle() { pump_.Step(3); }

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
    CastleCoreAnimation* player_ = nullptr;
    CastleCoreAnimation* enemy_ = nullptr;
};
