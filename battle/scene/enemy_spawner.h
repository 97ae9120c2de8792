#pragma once

#include "engine/task.h"

#include <memory>
#include <vector>

class BattleScene;
class Monster;

namespace battle {

// The enemy castle's summons: in a stage battle its master's monster groups, in a ranking battle
// the opponent's posted deck in an order that repeats none of its last four summons, each placed
// around the enemy castle against the player.
class EnemySpawner {
public:
    explicit EnemySpawner(BattleScene& scene) : scene_(scene) {}

    // One attempt, fire and forget; attempts may overlap.
    engine::Task<> CreateEnemyMonster();

private:
    // What this attempt summons, paid for; nothing when the points do not cover it.
    std::vector<std::shared_ptr<Monster>> ChooseEnemyMonsters();

    BattleScene& scene_;
};

} // namespace battle
