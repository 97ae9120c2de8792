/*
 * Computes strength figures for cards, castles and stages. UnitWorth is the base: cards divide it
 * by their cost, castles sum it per group and average the groups, and stages average their
 * castles. Each division is guarded, so a figure with nothing to measure is 0.
 */
#include "tools/strength_figures.h"

#include "state/masters/castle_data_master.h"
#include "state/masters/castle_master.h"
#include "state/masters/monster_master.h"
#include "state/masters/weapon_kinds.h"
#include "state/models/monster.h"

#include <algorithm>
#include <cmath>

namespace tools {

namespace {

constexpr int BossEvery = 10;
constexpr int SuperRareLevelsLower = 3;

double UnitWorth(const MonsterMaster& master, int level, const WeaponTimeOf& weaponTime) {
    const int hp = Monster::GrowthValue(master.ability.hp, master.growAbility.hp, level);
    const int damage = Monster::GrowthValue(master.ability.damage, master.growAbility.damage, level);
    const float attackTime = weaponTime(state::ToString(master.weaponKind));
    // With an attack time of 1, an attack speed of 20 and a wait of 10, the cycle is 1 * 20 / 10 +
    // 10 / 10 = 3.
    const double cycle =
        attackTime * master.ability.attackSpeed / 10.0 + master.ability.attackAfterWaitTime / 10.0;
    // Keeps the division and the root below defined.
    if (hp <= 0 || damage <= 0 || cycle <= 0) {
        return 0;
    }
    // Three units with 400 hit points, 100 damage and a cycle of 4 are worth 3 * sqrt(10000) =
    // 300.
    return master.unitCount * std::sqrt(static_cast<double>(hp) * damage / cycle);
}

template <class Visit> void ForEachRow(const CastleDataMaster& data, int stage, Visit visit) {
    for (const auto* table : data.AllCastleGroup()) {
        for (const auto& row : *table) {
            if (row.level == stage) {
                // Rows whose castle link gives nothing are not visited, so they don't pull the
                // averages down.
                if (const auto castle = row.castleMaster.Get()) {
                    visit(*castle);
                }
            }
        }
    }
}

} // namespace

// A super-rare monster in a row of level 5 comes at level 2; in a row of level 2 it would be -1
// and is raised to 1.
int EnemyLevel(const MonsterMaster& master, int rowLevel) {
    const int level =
        master.rare == state::MonsterRare::SuperRare ? rowLevel - SuperRareLevelsLower : rowLevel;
    return std::max(level, 1);
}

double CardValuePerPoint(const MonsterMaster& master, int level, const WeaponTimeOf& weaponTime) {
    return master.cost > 0 ? UnitWorth(master, level, weaponTime) / master.cost : 0;
}

double CastleStrengthPerPoint(const CastleMaster& castle, const WeaponTimeOf& weaponTime) {
    double sum = 0;
    int groups = 0;
    for (const auto& group : castle.monsterGroups) {
        // A group without a cost is left out of both the sum and the count. Each remaining group
        // weighs the same: worth 300 for cost 3 and 100 for cost 2 give (100 + 50) / 2 = 75.
        if (group.useCost <= 0) {
            continue;
        }
        double worth = 0;
        for (const auto& row : group.monsterDatas) {
            if (const auto master = row.monsterMaster.Get()) {
                worth += UnitWorth(*master, EnemyLevel(*master, row.level), weaponTime);
            }
        }
        sum += worth / group.useCost;
        ++groups;
    }
    return groups > 0 ? sum / groups : 0;
}

// The mean is taken over rows, so a castle listed twice for the stage weighs twice.
double StageStrengthPerPoint(const CastleDataMaster& data, int stage, const WeaponTimeOf& weaponTime) {
    double sum = 0;
    int rows = 0;
    ForEachRow(data, stage, [&](const CastleMaster& castle) {
        sum += CastleStrengthPerPoint(castle, weaponTime);
        ++rows;
    });
    return rows > 0 ? sum / rows : 0;
}

double StageCastleLevel(const CastleDataMaster& data, int stage) {
    double sum = 0;
    int rows = 0;
    ForEachRow(data, stage, [&](const CastleMaster& castle) {
        sum += castle.castleLevel;
        ++rows;
    });
    return rows > 0 ? sum / rows : 0;
}

// Stage 0 is also divisible by ten, so it needs the explicit lower bound; the first boss stage is
// 10.
bool IsBossStage(int stage) {
    return stage >= 1 && stage % BossEvery == 0;
}

} // namespace tools
