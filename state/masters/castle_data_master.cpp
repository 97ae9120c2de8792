/*
 * Reads the three stage tables, picks castles and monsters from them, and works out castle
 * strength from a level. Queries walk the tables through AllCastleGroup, so a table missing from
 * that list would be invisible to lookups and checks alike. Castles are resolved through their
 * links on demand, so stage queries compare the level before calling Get. The checks run from
 * CheckTables through MapCheck to CheckMap, a coroutine nobody awaits, which reports through the
 * error log and shares checkedMapNames with other running checks.
 */
#include "state/masters/castle_data_master.h"

#include "engine/task_when_all.h"
#include "state/config/settings.h"
#include "state/masters/built_in_master.h"
#include "state/masters/castle_master.h"
#include "state/masters/map_master.h"
#include "state/masters/monster_master.h"
#include "state/masters/music_master.h"
#include "state/masters/resource_master.h"
#include "state/util/list_extension.h"
#include "state/util/util.h"

#include <algorithm>
#include <cstdint>

namespace {

// Returned as 64 bits so that the formulas multiply in that width before the cast back to int.
// Level 0 or below counts as 1.
std::int64_t ClampedCastleLevel(int level) {
    return std::clamp(level, 1, Settings::MaxCastleLevel);
}

// Goes by the last row's stage, not the highest: after a row for stage 7 comes one for stage 8.
// The new row has no castle, so resolving it gives null until one is linked.
void AddNextStageRow(std::vector<CastleDataMaster::CastleLevel>& table) {
    if (table.empty()) {
        Util::ErrorLog("A stage table needs a row before the next stage can be added.");
        return;
    }
    CastleDataMaster::CastleLevel row;
    row.level = table.back().level + 1;
    table.push_back(std::move(row));
}

// The map template itself (both castles and the path between them) is checked by the battle's map
// loader; here only what the masters hold.
engine::Task<> CheckMap(CastleDataMaster& tables, std::shared_ptr<CastleMaster> castle) {
    // Fire and forget: tables held by a shared pointer stay alive until the check ends.
    const auto keepAlive = tables.weak_from_this().lock();
    // The castle pointer is taken by value, so the coroutine itself keeps the castle alive across
    // this await.
    const std::shared_ptr<MapMaster> map = co_await castle->GetMapData();
    if (map != nullptr &&
        std::ranges::find(tables.checkedMapNames, map->name) == tables.checkedMapNames.end()) {
        // Recorded before the music is awaited, so another check of the same map that runs
        // meanwhile skips it.
        tables.checkedMapNames.push_back(map->name);
        if (map->mapData.empty()) {
            Util::ErrorLog("Map:" + map->name + " にマップデータが設定されていません。");
        }
        auto music = co_await ResourceMaster::Create<MusicMaster>(map->musicAssetReference);
        if (music == nullptr) {
            Util::ErrorLog("Map:" + map->name + "の音楽データが不正です。");
        } else {
            music->DestroyAddressableAssets();
        }
    }
    castle->DestroyMapData();
}

} // namespace

void CastleDataMaster::CastleLevel::ReadFields(engine::JsonFields& fields) {
    fields.Field("level", level, engine::Bounds<int>{0, MaxStage}).Field("castleMaster", castleMaster);
}

void CastleDataMaster::ReadFields(engine::JsonFields& fields) {
    fields.Field("enemyCastleLevels", enemyCastleLevels)
        .Field("enemyCastleLevels2", enemyCastleLevels2)
        .Field("enemyCastleLevels3", enemyCastleLevels3)
        .Field("checkedMapNames", checkedMapNames);
}

std::shared_ptr<CastleDataMaster> CastleDataMaster::LoadBuiltIn() {
    return LoadBuiltInMaster<CastleDataMaster>();
}

std::vector<const std::vector<CastleDataMaster::CastleLevel>*> CastleDataMaster::AllCastleGroup() const {
    return {&enemyCastleLevels, &enemyCastleLevels2, &enemyCastleLevels3};
}

std::vector<std::shared_ptr<MonsterMaster>> CastleDataMaster::GetAllMonsterMasters(int targetLevel) const {
    std::vector<std::shared_ptr<MonsterMaster>> masters;
    for (const auto* table : AllCastleGroup()) {
        for (const auto& row : *table) {
            const auto castle = row.level <= targetLevel ? row.castleMaster.Get() : nullptr;
            if (castle == nullptr) {
                continue;
            }
            // The call returns its own vector, so the pointers can be moved out. Names are
            // compared because castles that name the same monster hold separately read copies.
            for (auto& monster : castle->GetUseMonsterMasters()) {
                const bool listed = std::ranges::any_of(
                    masters, [&](const auto& known) { return known->name == monster->name; });
                if (!listed) {
                    masters.push_back(std::move(monster));
                }
            }
        }
    }
    return masters;
}

int CastleDataMaster::MaxEnemyLevel() const {
    int last = 0;
    for (const auto* table : AllCastleGroup()) {
        for (const auto& row : *table) {
            last = std::max(last, row.level);
        }
    }
    return last;
}

// Each matching row is one candidate, so a castle listed twice for the stage stands in the draw
// twice. Just the picked castle is resolved, and an unreadable one gives null as well.
std::shared_ptr<CastleMaster> CastleDataMaster::GetRandomCastleMaster(int attacks) const {
    std::vector<const CastleLevel*> rows;
    for (const auto* table : AllCastleGroup()) {
        for (const auto& row : *table) {
            if (row.level == attacks) {
                rows.push_back(&row);
            }
        }
    }
    const CastleLevel* picked = ListExtension::GetAtRandom(rows);
    return picked != nullptr ? picked->castleMaster.Get() : nullptr;
}

// Level 1 gives 80 and level 2, if the cap allows it, 4 * 80 = 320.
int CastleDataMaster::Exp(int level) {
    const std::int64_t l = ClampedCastleLevel(level);
    return static_cast<int>(l * l * 80);
}

// Level 1 gives the base 1400; level 2 adds 1 * (18 + 103), which makes 1521.
int CastleDataMaster::HP(int level) {
    const std::int64_t l = ClampedCastleLevel(level);
    return static_cast<int>((l - 1) * (9 * l + 103) + 1400);
}

// The division drops the fraction: level 4 gives 9 / 6 = 1, plus 16 + 46, so 63.
int CastleDataMaster::Damage(int level) {
    const std::int64_t l = ClampedCastleLevel(level);
    return static_cast<int>((l - 1) * (l - 1) / 6 + 4 * l + 46);
}

int CastleDataMaster::MaxLevel() {
    return Settings::MaxCastleLevel;
}

// Stage 0 may appear once over the three tables together. A second such row is logged and ends the
// walk, so the result then holds just the names gathered so far.
std::vector<std::string> CastleDataMaster::CheckTables() {
    std::vector<std::string> monsterNames;
    bool firstStageSeen = false;
    for (const auto* table : AllCastleGroup()) {
        for (const auto& row : *table) {
            const auto castle = row.castleMaster.Get();
            if (row.level == 0) {
                if (firstStageSeen) {
                    const std::string castleName =
                        castle != nullptr ? castle->name : row.castleMaster.Address();
                    Util::ErrorLog(castleName + "のレベルが0に設定されています。");
                    return monsterNames;
                }
                firstStageSeen = true;
            }
            if (castle == nullptr) {
                continue;
            }
            castle->DebugCode();
            MapCheck(row);
            for (const auto& monsterName : castle->DebugMonsterAssetsNames()) {
                ListExtension::AddToNotDuplicate(monsterNames, monsterName);
            }
        }
    }
    return monsterNames;
}

void CastleDataMaster::MapCheck(const CastleLevel& enemy) {
    if (auto castle = enemy.castleMaster.Get()) {
        CheckMap(*this, std::move(castle)).Forget();
    }
}

void CastleDataMaster::_AddEnemyCastle() {
    AddNextStageRow(enemyCastleLevels);
}

void CastleDataMaster::_AddEnemyCastle2() {
    AddNextStageRow(enemyCastleLevels2);
}

void CastleDataMaster::_AddEnemyCastle3() {
    AddNextStageRow(enemyCastleLevels3);
}
