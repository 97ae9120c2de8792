#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

namespace tools_test {

using nlohmann::json;

// A content folder of a test's own under the system's temporary folder, removed afterwards.
class ContentFolder {
public:
    ContentFolder() {
        static std::atomic<int> next{0};
        root_ = std::filesystem::temp_directory_path() /
                ("castle-cards-content-" + std::to_string(::getpid()) + "-" + std::to_string(next++));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~ContentFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    const std::filesystem::path& Root() const { return root_; }

    // Writes a file relative to the folder ("Assets/Model/Monster/Goblin.asset.json").
    void WriteText(const std::string& file, const std::string& text) const {
        const auto path = root_ / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    void Write(const std::string& file, const json& record) const { WriteText(file, record.dump(2)); }

private:
    std::filesystem::path root_;
};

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

inline std::string MonsterFile(const std::string& name) {
    return MonsterAddress(name) + ".json";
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
void WriteCampaign(const ContentFolder& folder, int lastStage, LevelOf levelOf,
                   const std::string& monster = "Goblin") {
    json rows = json::array();
    for (int stage = 0; stage <= lastStage; ++stage) {
        folder.Write(CastleAddress(stage) + ".json", Castle(levelOf(stage), monster));
        rows.push_back({{"level", stage}, {"castleMaster", CastleAddress(stage)}});
    }
    folder.Write("Resources/CastleDataMaster.json", {{"enemyCastleLevels", rows}});
}

} // namespace tools_test
