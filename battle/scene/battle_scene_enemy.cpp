/*
 * Chooses what the enemy summons and places it around the enemy's castle. A stage battle takes a
 * group from the battle data; a ranking battle keeps one of the opponent's monsters waiting until
 * the enemy's summon points cover its cost.
 */
#include "battle/scene/battle_scene.h"
#include "battle/scene/enemy_summon_rules.h"
#include "battle/units/castle_core_animation.h"
#include "engine/game_object.h"
#include "state/config/settings.h"
#include "state/models/battle_data.h"
#include "state/models/monster.h"

std::vector<std::shared_ptr<Monster>> BattleScene::ChooseEnemyMonsters() {
    BattleData& data = *context_->Data();
    if (!OtherRank) {
        auto group = enemyCastleMaster != nullptr ? data.GetCreateMonster(*enemyCastleMaster) : std::nullopt;
        return group.value_or(std::vector<std::shared_ptr<Monster>>{});
    }
    if (nextRankMonster == nullptr) {
        nextRankMonster =
            rankMonsters.empty() ? nullptr : battle::RankSummonOrder::PickNext(rankMonsters, {});
    }
    // With a cost of 5, 4.5 points give nothing and the same monster stays next; at 5.5 points it
    // is summoned and 0.5 remain.
    if (nextRankMonster == nullptr || data.enemySummonPoint < static_cast<float>(nextRankMonster->Cost())) {
        return {};
    }
    std::shared_ptr<Monster> chosen = nextRankMonster;
    data.enemySummonPoint -= static_cast<float>(chosen->Cost());
    // Remembered before the next pick, so that pick already takes this monster into account.
    battle::RankSummonOrder::Remember(neededRankMonsters, chosen);
    nextRankMonster = battle::RankSummonOrder::PickNext(rankMonsters, neededRankMonsters);
    return {chosen};
}

engine::Task<> BattleScene::CreateEnemyMonster() {
    if (context_ == nullptr || context_->Data() == nullptr ||
        !(Settings::ProductionMode || Settings::IsUseEnemy)) {
        co_return;
    }
    const std::vector<std::shared_ptr<Monster>> monsters = ChooseEnemyMonsters();
    const auto castleStands = [this] {
        return enemyCastle && !enemyCastle->GetGameObject().Destroying() && enemyCastle->IsAlive();
    };
    if (monsters.empty() || !castleStands()) {
        co_return;
    }
    for (const auto& monster : monsters) {
        const engine::Vector2 at = battle::EnemySummonPosition(enemyCastle->Position2D(), SummonRange);
        co_await Summon(monster, {at.x, at.y, enemyCastle->GetGameObject().WorldPosition().z},
                        playerCastle.Get(), std::nullopt);
        // The castle may fall while a summon is awaited, and the next position is taken from it,
        // so it is checked after each one.
        if (!castleStands()) {
            co_return;
        }
    }
}
