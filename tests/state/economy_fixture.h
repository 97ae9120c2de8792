/*
 * Gives economy tests a complete game state in memory and on disk. SetUp points global state at
 * temporary folders, writes the assets, installs the hooks, and then publishes the game data as
 * loaded; TearDown clears those globals again so that one test does not affect the next. The hooks
 * append to notices_ and helps_ for a test to inspect, and lastOk_ lets it play the player's OK.
 * Asset loads advance when the test drives them, which Finish does for a single task.
 */
#pragma once

#include "engine/task.h"
#include "state/building.h"
#include "state/building_master.h"
#include "state/data_center.h"
#include "state/deck.h"
#include "state/file_utils.h"
#include "state/game_data.h"
#include "state/game_hooks.h"
#include "state/localization.h"
#include "state/localize_master.h"
#include "state/model.h"
#include "state/monster.h"
#include "state/monster_master.h"
#include "state/settings.h"
#include "tests/support/captured_log.h"
#include "tests/support/fake_clock.h"
#include "tests/support/memory_preferences.h"
#include "tests/support/temp_content_folder.h"
#include "tests/support/temp_data_folder.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// A loaded saved game with a trusted clock, a content folder of small authored assets (building masters, the
// stage tables, the notice texts) and hooks that record what the rules ask of the screens.
class EconomyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The pool is static, so masters left by an earlier test could be handed out in place of
        // the ones written below.
        Model::PooLResourceMasters.clear();
        FileUtils::persistentDataPath = folder_.Data().string();
        Localization::ResetForTests();
        Localization::SetCurrentLanguage(Language::English);
        LocalizeMaster::UnloadAllForTests();
        WriteContent();
        InstallHooks();
        // The fixture and DataCenter share this object, so a test sees through data_ what the
        // rules change.
        data_ = std::make_shared<GameData>();
        DataCenter::data = data_;
        DataCenter::loaded = true;
        // Both arguments are the same instant, so trusted time starts level with the device clock.
        DataCenter::SetNetworkTime(clock_.now, clock_.now);
    }
    void TearDown() override {
        // The hooks capture this fixture and must be gone before it is destroyed.
        GameHooks::Instance() = GameHooks{};
        DataCenter::ClearNetworkTime();
        DataCenter::data.reset();
        DataCenter::loaded = false;
        LocalizeMaster::UnloadAllForTests();
        Localization::ResetForTests();
        Model::PooLResourceMasters.clear();
        FileUtils::persistentDataPath.clear();
    }

    // Three requirement rows for every kind: stage 2k, gold 1000(k+1), wood 2(k+1).
    void WriteContent() {
        for (const char* kind : {"Mine", "Temple", "Warehouse", "Deck", "Chat"}) {
            // The kind serves as both file name and English title. The middle row is k = 1: stage
            // 2, gold 2000, wood 4.
            content_.Write(std::string("Assets/Model/Building/") + kind + ".asset",
                           std::string(R"({"LCName": [{"language": "English", "title": ")") + kind +
                               R"("}], "needLevelUPs": [
                          {"needAttacks": 0, "needGolds": 1000, "needWoods": 2},
                          {"needAttacks": 2, "needGolds": 2000, "needWoods": 4},
                          {"needAttacks": 4, "needGolds": 3000, "needWoods": 6}]})");
        }
        // Both stages link to a castle that is not written here, so a test that follows the link
        // has to write that asset first.
        content_.Write("Resources/CastleDataMaster", R"({"enemyCastleLevels": [
            {"level": 0, "castleMaster": "Assets/Model/CastleMaster/Keep.asset"},
            {"level": 60, "castleMaster": "Assets/Model/CastleMaster/Keep.asset"}]})");
        content_.Write("Resources/Localize/System", R"({"oneLine": [
            {"key": "GoldNotEnough", "LCValue": [{"language": "English", "title": "Not enough gold"}]},
            {"key": "PrayerNotEnough", "LCValue": [{"language": "English", "title": "Not enough prayers"}]},
            {"key": "WoodNotEnough", "LCValue": [{"language": "English", "title": "Not enough wood"}]}]})");
    }

    void InstallHooks() {
        GameHooks& hooks = GameHooks::Instance();
        // Starts from empty hooks, so those not set below stay unset.
        hooks = GameHooks{};
        hooks.showConfirm = [this](const std::string& text, std::function<void()> onOk) {
            // The prefix tells a confirm from an alert with the same text.
            notices_.push_back("confirm:" + text);
            // Holds the latest callback only; a second confirm replaces it. It is stored and not
            // run, so nothing is accepted until the test calls it.
            lastOk_ = std::move(onOk);
        };
        hooks.showAlert = [this](const std::string& text) { notices_.push_back("alert:" + text); };
        hooks.showBuyGoldDialog = [this] { notices_.push_back("gold shop"); };
        hooks.showHelp = [this](HelpBit bit) { helps_.push_back(bit); };
    }

    // Runs the task's loads to their end.
    template <class T> void Finish(engine::Task<T>& task) {
        // The limit of 20 rounds makes a load that never ends fail the check below instead of
        // hanging the run. Several rounds may be needed because one load can start another.
        for (int frame = 0; frame < 20 && !task.IsDone(); ++frame) {
            content_.Assets().CompleteDue();
        }
        // A fatal assertion returns from this helper only; the calling test carries on.
        ASSERT_TRUE(task.IsDone());
    }

    // Moves the device clock; the trusted clock follows it.
    void Advance(double seconds) { clock_.Advance(seconds); }

    // Builds the master in memory, so no asset file is needed for it.
    static std::shared_ptr<MonsterMaster> MonsterKind(const std::string& name,
                                                      Monster::Rare rare = Monster::Rare::Normal) {
        auto master = std::make_shared<MonsterMaster>();
        master->name = name;
        master->rare = rare;
        return master;
    }
    static std::shared_ptr<Monster> Owned(const std::shared_ptr<MonsterMaster>& master, int level = 1) {
        auto monster = Monster::Create(master);
        monster->level = level;
        return monster;
    }
    // A building of that kind with in-memory requirement rows (stage, gold, wood per row).
    static std::shared_ptr<Building> MakeBuilding(Building::Kind kind, int level,
                                                  std::vector<BuildingMaster::NeedLevelUP> rows = {}) {
        auto master = std::make_shared<BuildingMaster>();
        master->name = std::string(Building::KindName(kind));
        // Without rows the master has no requirements at all, unlike the authored kinds with
        // three.
        master->needLevelUPs = std::move(rows);
        auto building = std::make_shared<Building>();
        building->SetMasterNoSync(master);
        building->level = level;
        return building;
    }
    // Clears the dirty mark without writing a file.
    static void MarkClean(Model& model) {
        // The flag is global and a test may have switched it off itself, so the previous value is
        // put back rather than true.
        const bool shouldSave = Settings::ShouldSave;
        Settings::ShouldSave = false;
        model.ForceSave(nullptr);
        Settings::ShouldSave = shouldSave;
    }

    // Declared first, so the data folder is built before the other members and removed after them.
    support::TempDataFolder folder_;
    support::TempContentFolder content_;
    support::CapturedLog log_;
    support::MemoryPreferences preferences_;
    support::FakeClock clock_;
    std::shared_ptr<GameData> data_;
    std::vector<std::string> notices_;
    std::function<void()> lastOk_;
    std::vector<HelpBit> helps_;
};
