#pragma once

#include "tests/support/temp_content_folder.h"

#include <nlohmann/json.hpp>
#include <string>

namespace tools_test {

using nlohmann::json;

// One text per language, as the masters author their localised fields.
inline json Titles(const std::string& text) {
    json list = json::array();
    for (const char* language : {"Japanese", "English", "Spanish", "ChineseSimplified"}) {
        list.push_back({{"language", language}, {"title", text}});
    }
    return list;
}

inline json Messages(const std::string& text) {
    json list = json::array();
    for (const char* language : {"Japanese", "English", "Spanish", "ChineseSimplified"}) {
        list.push_back({{"language", language}, {"message", text}});
    }
    return list;
}

inline std::string MonsterAddress(const std::string& name) {
    return "Assets/Model/Monster/" + name + ".asset";
}

// The file of an asset, as the validator names it in its reports.
inline std::string FileOf(const std::string& address) {
    return address + ".json";
}

inline std::string MonsterFile(const std::string& name) {
    return FileOf(MonsterAddress(name));
}

// A monster master that keeps every rule when its weapon and battle data exist.
inline json Monster(int cost = 2) {
    return {{"LCName", Titles("Goblin")},
            {"LCDetail", Messages("A small brute that fights in pairs.")},
            {"faceSprite", "Goblin"},
            {"battleMasterReference", "Assets/Model/MonsterData/Goblin.asset"},
            {"cost", cost},
            {"weaponKind", "Sword"}};
}

// A castle of one group of one monster (cost 2 unless the group says otherwise).
inline json Castle(int castleLevel, const std::string& monster = "Goblin", int useCost = 2) {
    return {{"LCName", Titles("Fort")},
            {"castleLevel", castleLevel},
            {"mapReference", "Assets/Model/Map/Map1.asset"},
            {"monsterGroups",
             json::array({{{"useCost", useCost},
                           {"monsterDatas",
                            json::array({{{"monsterMaster", MonsterAddress(monster)}, {"level", 1}}})}}})}};
}

inline std::string CastleAddress(int stage) {
    return "Assets/Model/Castle/Castle" + std::to_string(stage) + ".asset";
}

// Stage tables with one castle per stage 0..lastStage, the castle of stage s at level
// levelOf(s), written together with those castles.
template <class LevelOf>
void WriteCampaign(support::TempContentFolder& folder, int lastStage, LevelOf levelOf,
                   const std::string& monster = "Goblin") {
    json rows = json::array();
    for (int stage = 0; stage <= lastStage; ++stage) {
        folder.WriteRecord(CastleAddress(stage), Castle(levelOf(stage), monster));
        rows.push_back({{"level", stage}, {"castleMaster", CastleAddress(stage)}});
    }
    folder.WriteRecord("Resources/CastleDataMaster", {{"enemyCastleLevels", rows}});
}

} // namespace tools_test
