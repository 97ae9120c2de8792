/*
 * Decides what the enemy castle summons and places it through BattleScene's Summon.
 * CreateEnemyMonster checks the context, asks ChooseEnemyMonsters for a paid list and summons it
 * one by one. The upcoming ranking monster and the remembered ones live in the scene, so they
 * carry over between attempts.
 */
#include "battle/scene/enemy_spawner.h"

#include "battle/scene/battle_scene.h"
#include "battle/scene/enemy_summon_rules.h"
#include "battle/units/castle_core_animation.h"
#include "engine/game_object.h"
#include "state/config/settings.h"
#include "state/masters/castle_master.h"
#include "state/models/battle_data.h"
#include "state/models/monster.h"

namespace battle {

// Dereferences the context and its data unchecked; CreateEnemyMonster tests both first.
std::vector<std::shared_ptr<Monster>> EnemySpawner::ChooseEnemyMonsters() {
    BattleData& data = *scene_.Context()->Data();
    if (!BattleScene::OtherRank) {
        auto group = scene_.enemyCastleMaster != nullptr ? data.GetCreateMonster(*scene_.enemyCastleMaster)
                                                         : std::nullopt;
        return group.value_or(std::vector<std::shared_ptr<Monster>>{});
    }
    // A reference into the scene, so an unaffordable pick is kept and saved up for. With 3 points
    // and a cost of 5 nothing happens; at 6 it is summoned and 1 point remains.
    std::shared_ptr<Monster>& next = scene_.nextRankMonster;
    if (next == nullptr) {
        next = scene_.rankMonsters.empty() ? nullptr : RankSummonOrder::PickNext(scene_.rankMonsters, {});
    }
    if (next == nullptr || data.enemySummonPoint < static_cast<float>(next->Cost())) {
        return {};
    }
    std::shared_ptr<Monster> chosen = next;
    data.enemySummonPoint -= static_cast<float>(chosen->Cost());
    // Remembering comes before the next pick, so the monster just paid for cannot follow itself
    // directly.
    RankSummonOrder::Remember(scene_.neededRankMonsters, chosen);
    next = RankSummonOrder::PickNext(scene_.rankMonsters, scene_.neededRankMonsters);
    return {chosen};
}

engine::Task<> EnemySpawner::CreateEnemyMonster() {
    if (scene_.Context() == nullptr || scene_.Context()->Data() == nullptr ||
        !(Settings::ProductionMode || Settings::IsUseEnemy)) {
        co_return;
    }
    const std::vector<std::shared_ptr<Monster>> monsters = ChooseEnemyMonsters();
    const auto castleStands = [this] {
        const CastleCoreAnimation* castle = scene_.enemyCastle.Get();
        return castle != nullptr && !castle->GetGameObject().Destroying() && castle->IsAlive();
    };
    if (monsters.empty() || !castleStands()) {
        co_return;
    }
    for (const auto& monster : monsters) {
        const CastleCoreAnimation& castle = *scene_.enemyCastle;
        const engine::Vector2 at = EnemySummonPosition(castle.Position2D(), BattleScene::SummonRange);
        co_await scene_.Summon(monster, {at.x, at.y, castle.GetGameObject().WorldPosition().z},
                               scene_.playerCastle.Get(), std::nullopt);
        // Each summon suspends, and the castle may fall meanwhile; the next round dereferences it.
        if (!castleStands()) {
            co_return;
        }
    }
}

} // namespace battle
