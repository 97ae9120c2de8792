/*
 * Reads a building's texts, icon flag and upgrade costs, and answers questions about them for a
 * given level. The rows of needLevelUPs are indexed by the current level: row 0 is the price of
 * leaving level 0, and the number of rows is the highest level. The three cost getters share
 * GetNeedLevelUP and differ in what they answer when it finds no row.
 */
#include "state/masters/building_master.h"

#include "state/config/game_settings.h"

void BuildingMaster::NeedLevelUP::ReadFields(engine::JsonFields& fields) {
    fields.Field("needAttacks", needAttacks).Field("needGolds", needGolds).Field("needWoods", needWoods);
}

void BuildingMaster::ReadFields(engine::JsonFields& fields) {
    fields.Field("LCName", LCName)
        .Field("LCDetail", LCDetail)
        .Field("iconSpriteAtlas", iconSpriteAtlas)
        .Field("level", level)
        .Field("needLevelUPs", needLevelUPs);
}

std::string BuildingMaster::GetName() const {
    return Localization::Get(LCName);
}

std::string BuildingMaster::GetDetail() const {
    return Localization::Get(LCDetail);
}

// The flag only says whether there is an icon; the sprite goes by the master's own name.
std::optional<std::string> BuildingMaster::GetIconSprite() const {
    if (!iconSpriteAtlas) {
        return std::nullopt;
    }
    return name;
}

std::string BuildingMaster::NameString() const {
    return "名前 - " + GetName();
}

bool BuildingMaster::IsMax(int nowLevel) const {
    return nowLevel >= static_cast<int>(needLevelUPs.size());
}

bool BuildingMaster::IsCanBuilding(int nowLevel) const {
    return !IsMax(nowLevel);
}

// The pointer leads into needLevelUPs, so adding a row can invalidate it.
const BuildingMaster::NeedLevelUP* BuildingMaster::GetNeedLevelUP(int nowLevel) const {
    if (nowLevel < 0 || IsMax(nowLevel)) {
        return nullptr;
    }
    return &needLevelUPs[static_cast<std::size_t>(nowLevel)];
}

int BuildingMaster::GetNeedAttacks(int nowLevel) const {
    const NeedLevelUP* row = GetNeedLevelUP(nowLevel);
    // With no row the attacks come out as -1, whereas gold and wood give their caps, so a caller
    // must not take this for a real cost.
    return row ? row->needAttacks : -1;
}

int BuildingMaster::GetNeedGold(int nowLevel) const {
    const NeedLevelUP* row = GetNeedLevelUP(nowLevel);
    return row ? row->needGolds : GameSettings::MaxGold;
}

int BuildingMaster::GetNeedWood(int nowLevel, int woodCap) const {
    const NeedLevelUP* row = GetNeedLevelUP(nowLevel);
    return row ? row->needWoods : woodCap;
}

void BuildingMaster::_addNeedLevel() {
    // The count before the push sets the new row's price. With level 2, the first row is 18, 2000
    // and 8, and the second 20, 4000 and 14.
    const int n = static_cast<int>(needLevelUPs.size());
    needLevelUPs.push_back({level * (n + 4) + 10, level * (n + 1) * 1000, level * (n + 1) * 3 + 2});
}
