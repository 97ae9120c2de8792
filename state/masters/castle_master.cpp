/*
 * Answers questions about one castle's monster groups and holds its battle map while it is in use.
 * Monsters are reached through the links in the group rows; GetUseMonsterMasters passes over a row
 * without a master, while DebugMonsterAssetsNames gives up on it. A group's useCost and the sum
 * from GroupCost are separate values, brought together by _setCost. GetMapData keeps the map in
 * _mapMaster until DestroyMapData lets it go.
 */
#include "state/masters/castle_master.h"

#include "state/masters/map_master.h"
#include "state/masters/monster_master.h"
#include "state/masters/resource_master.h"
#include "state/util/list_extension.h"
#include "state/util/util.h"

#include <algorithm>
#include <numeric>

namespace {

// DebugCode's error text spells this limit out as 10, so change both together.
constexpr int MaxGroupCost = 10;

// The row's level has no part in its cost; a row without a monster counts 0.
int RowCost(const CastleMaster::MonsterData& row) {
    const auto master = row.monsterMaster.Get();
    return master != nullptr ? master->cost : 0;
}

int GroupCost(const CastleMaster::MonsterGroup& group) {
    return std::accumulate(group.monsterDatas.begin(), group.monsterDatas.end(), 0,
                           [](int sum, const auto& row) { return sum + RowCost(row); });
}

} // namespace

void CastleMaster::MonsterData::ReadFields(engine::JsonFields& fields) {
    fields.Field("monsterMaster", monsterMaster)
        .Field("level", level, engine::Bounds<int>{1, Settings::MaxMonsterLevel});
}

std::string CastleMaster::MonsterData::monsterName() const {
    const auto master = monsterMaster.Get();
    if (master == nullptr) {
        return "未設定";
    }
    return "[" + std::string(ToString(master->rare)) + "]" + master->GetName();
}

void CastleMaster::MonsterGroup::ReadFields(engine::JsonFields& fields) {
    fields.Field("useCost", useCost).Field("monsterDatas", monsterDatas);
}

// Shows the sum from the masters, not useCost: costs 3 and 4 read 敵グループ[7] even while useCost
// still holds 0.
std::string CastleMaster::MonsterGroup::_groupName() const {
    if (monsterDatas.empty()) {
        return "敵グループ";
    }
    return "敵グループ[" + std::to_string(GroupCost(*this)) + "]";
}

void CastleMaster::ReadFields(engine::JsonFields& fields) {
    fields.Field("LCName", LCName)
        .Field("castleLevel", castleLevel, engine::Bounds<int>{1, Settings::MaxCastleLevel})
        .Field("mapReference", mapReference)
        .Field("monsterGroups", monsterGroups);
}

std::vector<std::shared_ptr<MonsterMaster>> CastleMaster::GetUseMonsterMasters() const {
    std::vector<std::shared_ptr<MonsterMaster>> masters;
    for (const auto& group : monsterGroups) {
        for (const auto& row : group.monsterDatas) {
            auto master = row.monsterMaster.Get();
            // Rows read their masters separately, so the same monster is recognised by its asset name.
            const bool listed = master == nullptr || std::ranges::any_of(masters, [&](const auto& known) {
                                    return known->name == master->name;
                                });
            if (!listed) {
                masters.push_back(std::move(master));
            }
        }
    }
    return masters;
}

// A failed load leaves _mapMaster null, so the next call tries again; a kept map is returned
// without looking at the reference.
engine::Task<std::shared_ptr<MapMaster>> CastleMaster::GetMapData() {
    if (_mapMaster != nullptr) {
        co_return _mapMaster;
    }
    if (!mapReference.RuntimeKeyIsValid()) {
        co_return nullptr;
    }
    _mapMaster = co_await ResourceMaster::Create<MapMaster>(mapReference);
    co_return _mapMaster;
}

void CastleMaster::DestroyMapData() {
    // The pointer is dropped only when a handle was released; the next GetMapData then loads the
    // map anew.
    if (_mapMaster != nullptr && _mapMaster->DestroyAddressableAssets()) {
        _mapMaster.reset();
    }
}

std::string CastleMaster::GetName() const {
    return Localization::Get(LCName);
}

bool CastleMaster::IsSetMonster(std::string_view monsterName) const {
    return std::ranges::any_of(monsterGroups, [&](const MonsterGroup& group) {
        return std::ranges::any_of(group.monsterDatas, [&](const MonsterData& row) {
            const auto master = row.monsterMaster.Get();
            return master != nullptr && master->name == monsterName;
        });
    });
}

std::string CastleMaster::NameString() const {
    return "名前 - " + GetName();
}

// Counts rows with or without a monster: groups of 2 and 3 rows read 5体.
std::string CastleMaster::_showMonsterName() const {
    if (monsterGroups.empty()) {
        return "出現する敵グループ";
    }
    std::size_t rows = 0;
    for (const auto& group : monsterGroups) {
        rows += group.monsterDatas.size();
    }
    return "出現する敵グループ - " + std::to_string(rows) + "体";
}

// Overwrites the authored costs. A group whose rows all lack a monster gets 0, which DebugCode
// then reports.
void CastleMaster::_setCost() {
    for (auto& group : monsterGroups) {
        group.useCost = GroupCost(group);
    }
}

// Stops at the first group out of range, so later ones go unreported until it is corrected. The
// test reads useCost, whereas the label in the message shows the computed sum.
void CastleMaster::DebugCode() const {
    for (const auto& group : monsterGroups) {
        const std::string head = "[城番号=" + name + "]の" + group._groupName();
        if (group.useCost <= 0) {
            Util::ErrorLog(head + "のコストが0です。");
            return;
        }
        if (group.useCost > MaxGroupCost) {
            Util::ErrorLog(head + "のコストが10を超えてます。");
            return;
        }
    }
}

std::vector<std::string> CastleMaster::DebugMonsterAssetsNames() const {
    std::vector<std::string> names;
    for (const auto& group : monsterGroups) {
        for (const auto& row : group.monsterDatas) {
            const auto master = row.monsterMaster.Get();
            if (master == nullptr) {
                Util::ErrorLog(name + "のモンスターが設定されていません。");
                // Names from earlier rows are dropped too, so an empty result can mean a failure
                // as well as a castle without rows.
                return {};
            }
            ListExtension::AddToNotDuplicate(names, master->name);
        }
    }
    return names;
}
