/*
 * Turns master data into battle models: it builds the monsters of a castle's group within a cost
 * budget, reports the weapon kinds the groups use to the battle data, and loads the monsters named
 * by the data tables as a debug pass. Rows whose master reference yields null are passed over, so
 * a result may hold fewer monsters than the group has rows.
 */
#include "engine/task_when_all.h"
#include "state/masters/castle_data_master.h"
#include "state/masters/castle_master.h"
#include "state/masters/monster_master.h"
#include "state/models/battle_data.h"
#include "state/models/monster.h"
#include "state/util/util.h"

#include <algorithm>

// The members of masters that make models (a battle's monsters and weapons): they live beside the
// models, so the masters never include them.

namespace {

constexpr int SuperRareLevelOffset = 3;

} // namespace

CastleMaster::CreatedGroup CastleMaster::CreateMonster(int index, int useCost) const {
    if (monsterGroups.empty()) {
        return {0, std::nullopt};
    }
    const int groupCount = static_cast<int>(monsterGroups.size());
    // Wraps the index into the list, negative ones too: with 3 groups, 7 gives 1 and -1 gives 2.
    const auto& group =
        monsterGroups[static_cast<std::size_t>((index % groupCount + groupCount) % groupCount)];
    // The cost comes first, so a group out of reach draws nothing.
    if (group.useCost > useCost || Util::RandSuccess(75)) {
        return {0, std::nullopt};
    }
    std::vector<std::shared_ptr<Monster>> monsters;
    for (const auto& row : group.monsterDatas) {
        const auto master = row.monsterMaster.Get();
        if (master == nullptr) {
            continue;
        }
        auto monster = Monster::Create(master);
        const int offset = monster->GetRare() == Monster::Rare::SuperRare ? SuperRareLevelOffset : 0;
        // A super rare comes 3 levels lower but not below 1: row level 5 gives 2, row level 2
        // gives 1.
        monster->SetLevel(std::max(1, row.level - offset));
        monsters.push_back(std::move(monster));
    }
    // The group's cost is returned even when no row had a master; only nullopt means that no group
    // came.
    return {group.useCost, std::move(monsters)};
}

void CastleMaster::LoadWeapon(BattleData& battleData) const {
    for (const auto& group : monsterGroups) {
        for (const auto& row : group.monsterDatas) {
            const auto master = row.monsterMaster.Get();
            if (master == nullptr) {
                continue;
            }
            battleData.AddUseBattleWeapon(master->weaponKind);
            for (const auto kind : master->OtherWeaponKinds()) {
                battleData.AddUseBattleWeapon(kind);
            }
        }
    }
}

engine::Task<> CastleDataMaster::DebugCode() {
    std::vector<engine::Task<std::shared_ptr<Monster>>> loads;
    for (const auto& monsterName : CheckTables()) {
        loads.push_back(Monster::Create(monsterName));
    }
    const auto monsters = co_await engine::WhenAll(std::move(loads));
    for (const auto& monster : monsters) {
        // Monster::Create answers null for a name it does not know or cannot load.
        if (monster == nullptr) {
            continue;
        }
        if (const auto& master = monster->Master()) {
            master->Debug().Forget();
        }
        monster->DestroyAddressableAssets();
    }
}
