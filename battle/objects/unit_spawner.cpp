/*
 * Brings units onto the field in stages: Summon plays the sound and starts ShowMonster, which
 * loads the template and places the units, and ShowMonsterAnimation fades each one in and then
 * calls its Init. Units that ask for a summon of their own enter the same path through
 * OnSummonRequest. The battle is held weakly and locked anew after each wait, because it may end
 * while a load or fade is under way. Started tasks are bound to the lifetime of the host or the
 * unit.
 */
#include "battle/objects/unit_spawner.h"

#include "battle/context/battle_context.h"
#include "battle/context/motion.h"
#include "battle/objects/battle_object_builder.h"
#include "battle/objects/summon_formation.h"
#include "battle/units/castle_core_animation.h"
#include "battle/units/monster_core_animation.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/world.h"
#include "presentation/ui/ui.h"
#include "state/masters/monster_master.h"
#include "state/models/battle_data.h"
#include "state/models/monster.h"
#include "state/startup/player_status.h"

#include <algorithm>

namespace battle {

namespace {

// A battle counts as running only while its context lives and holds battle data.
bool Runs(const std::shared_ptr<BattleContext>& context) {
    return context != nullptr && context->Data() != nullptr;
}

} // namespace

UnitSpawner::UnitSpawner(std::weak_ptr<BattleContext> battle, engine::Behaviour& host,
                         engine::GameObject* unitArea, engine::GameObject* weaponArea, UnitLooks looks)
    : battle_(std::move(battle)), host_(host), unitArea_(unitArea), weaponArea_(weaponArea),
      looks_(std::move(looks)) {
    if (const auto context = battle_.lock()) {
        // The handler captures this, so the spawner must stay at its address for as long as the
        // host's lifetime lasts.
        context->SummonMonster().Subscribe(
            host_.OwnerLifetime(), [this](MonsterCoreAnimation* const& unit) { OnSummonRequest(*unit); });
    }
}

engine::Task<> UnitSpawner::Summon(std::shared_ptr<Monster> monster, engine::Vector3 position,
                                   CastleCoreAnimation* goal, std::optional<int> unitCount) {
    PlayerStatus::PlaySEToSummon();
    // Not awaited, so loading and placing go on beside the pause below, and the pause does not
    // depend on how many units appear.
    ShowMonster(std::move(monster), position, goal, unitCount).BindTo(host_.OwnerLifetime()).Forget();
    co_await RunInBattle(WaitFor(SummonTime));
}

engine::Task<> UnitSpawner::ShowMonster(std::shared_ptr<Monster> monster, engine::Vector3 position,
                                        CastleCoreAnimation* goal, std::optional<int> unitCount) {
    if (!Runs(battle_.lock()) || monster == nullptr || monster->Master() == nullptr) {
        co_return;
    }
    // Taken before the load, so that a castle destroyed meanwhile reads as null rather than as a
    // dangling pointer.
    const engine::Ref<CastleCoreAnimation> goalRef(goal);
    const std::string unitTemplate = co_await monster->Master()->GetBattleData();
    // The battle and the unit area are tested again because either may have gone during the load.
    if (unitTemplate.empty() || !Runs(battle_.lock()) || !unitArea_) {
        co_return;
    }
    // Without a given count the monster's own is used; a count of 0 or less becomes 1.
    const int count = std::max(unitCount.value_or(monster->UnitCount()), 1);
    for (int index = 0; index < count; ++index) {
        MonsterCoreAnimation* unit = BattleObjectBuilder::MakeUnit(*unitArea_, unitTemplate, position);
        if (unit == nullptr) {
            // A failed instance ends the whole summon, while units already placed carry on with
            // their fades.
            co_return;
        }
        const auto* sprite = unit->GetGameObject().GetComponent<engine::drawing::SpriteRenderer>();
        // Without a sprite the size is zero, so every unit of the summon lands on the same point.
        const engine::Vector2 size = sprite != nullptr ? sprite->Size() : engine::Vector2{};
        const engine::Vector2 offset = FormationOffset(count, index, size, engine::GetRandom());
        // The unit already stands at the summon point, so the formation offset is added to its
        // local position. This matches a world offset because the areas are never turned or
        // scaled.
        engine::Vector3& local = unit->GetGameObject().GetTransform().localPosition;
        local.x += offset.x;
        local.y += offset.y;
        // Called before the unit's Init, so the listener gets the monster and goal as arguments;
        // the goal may be null.
        if (onPlaced) {
            onPlaced(*unit, *monster, goalRef.Get());
        }
        ShowMonsterAnimation(engine::Ref<MonsterCoreAnimation>(unit), monster, goalRef)
            .BindTo(host_.OwnerLifetime())
            .Forget();
    }
}

engine::Task<> UnitSpawner::ShowMonsterAnimation(engine::Ref<MonsterCoreAnimation> unit,
                                                 std::shared_ptr<Monster> monster,
                                                 engine::Ref<CastleCoreAnimation> goal) {
    engine::Ref<engine::GameObject> effect;
    if (const auto context = battle_.lock()) {
        if (!looks_.summonAnimation.empty()) {
            effect = context->MakeEffect(looks_.summonAnimation, unit->GetGameObject().WorldPosition());
        }
        context->HoldAnimations(unit->GetGameObject());
    }
    co_await RunInBattle(
        UI::AlphaAnimation(engine::Ref<engine::GameObject>(&unit->GetGameObject()), 0, 1, SummonTime));
    // The unit or the battle may have gone during the fade. Init receives the monster, weapon
    // area, looks and goal only now, so a unit whose battle ended first never joins it.
    if (const auto context = battle_.lock(); unit && Runs(context)) {
        unit->Init(context, std::move(monster), weaponArea_.Get(), looks_.damageColorSprite,
                   looks_.deathAnimation, goal.Get(), context->Units())
            .BindTo(unit->OwnerLifetime())
            .Forget();
    }
    // Outside the test above, so the summon effect is removed even when the unit did not join.
    if (effect) {
        effect->GetWorld().Destroy(*effect);
    }
}

// Starting the routine through the context is what ties it to the battle's pauses; a battle that
// has gone gives an empty handle.
engine::RoutineHandle UnitSpawner::RunInBattle(engine::Routine routine) const {
    const auto context = battle_.lock();
    return context != nullptr ? context->StartRoutine(host_, std::move(routine)) : engine::RoutineHandle{};
}

void UnitSpawner::OnSummonRequest(MonsterCoreAnimation& unit) {
    const auto context = battle_.lock();
    const auto& caller = unit.Monster();
    if (!Runs(context) || caller == nullptr) {
        return;
    }
    // Read once, so that the monster and its count come from the same pair: the living unit's
    // summon or its death summon.
    const bool alive = unit.IsAlive();
    const std::shared_ptr<MonsterMaster> master =
        alive ? caller->SummonMonster() : caller->DeathSummonMonster();
    if (master == nullptr) {
        return;
    }
    auto summoned = Monster::Create(master);
    // The summoned monster takes its summoner's level, so a level 5 unit calls level 5 units.
    summoned->SetLevel(caller->Level());
    // Must come before the Summon call, which moves the pointer away.
    context->Data()->AddSummonMonsters(summoned);
    const int count = alive ? caller->SummonMonsterCount() : caller->DeathSummonMonsterCount();
    Summon(std::move(summoned), unit.GetGameObject().WorldPosition(), unit.goalObject.Get(), count)
        .BindTo(host_.OwnerLifetime())
        .Forget();
}

} // namespace battle
