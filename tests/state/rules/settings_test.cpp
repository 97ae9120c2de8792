/*
 * Checks the game-wide settings against the places they are read from: the saved game, the
 * preferences, the settings file and built-in defaults. The saved game and the save switch are
 * statics, so the fixtures start a fresh run or put the switch back to keep one test from leaking
 * into the next. The wood cap and the tutorial are worked out from the saved game at each call, so
 * the tests change the game between two calls and expect the new answer.
 */
#include "state/masters/building_master.h"
#include "state/models/building.h"
#include "state/models/game_data.h"
#include "state/persist/player_prefs_keys.h"
#include "state/rules/game_settings.h"
#include "state/rules/settings.h"
#include "state/startup/data_center.h"
#include "tests/support/captured_log.h"
#include "tests/support/fresh_run.h"
#include "tests/support/memory_preferences.h"
#include "tests/support/temp_content_folder.h"
#include "tests/support/temp_data_folder.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// The game-wide rules read the saved game of the run.
class SavedGameSettingsTest : public ::testing::Test {
protected:
    // The tutorial test writes its castle data in here.
    support::TempContentFolder content_;
    support::FreshRun run_;
};

TEST_F(SavedGameSettingsTest, MaxWoodFollowsTheWarehouse) {
    // A missing saved game has to count as warehouse level 0 instead of being dereferenced.
    EXPECT_EQ(GameSettings::MaxWood(), 10) << "no saved game";
    DataCenter::data = std::make_shared<GameData>();
    EXPECT_EQ(GameSettings::MaxWood(), 10) << "no warehouse";
    auto master = std::make_shared<BuildingMaster>();
    master->name = "Warehouse";
    auto warehouse = std::make_shared<Building>();
    // The warehouse is recognised through its master, so the master is set before the building
    // joins the game.
    warehouse->SetMasterNoSync(master);
    warehouse->level = 3;
    DataCenter::data->AddBuilding(warehouse);
    // The cap is 10 plus 10 per warehouse level: 10 + 3 * 10 = 40.
    EXPECT_EQ(GameSettings::MaxWood(), 40);
}

// The level may be any int, so the sum must not overflow. Levels below 0 count as 0 and give 10,
// and a level too high for the formula stops at the largest int.
TEST(GameSettingsTest, TheWoodCapOfAnyWarehouseLevelStaysInRange) {
    struct Case {
        int level;
        int cap;
    };
    for (const Case c : {Case{0, 10}, Case{3, 40}, Case{-5, 10}, Case{std::numeric_limits<int>::min(), 10},
                         Case{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}}) {
        EXPECT_EQ(GameSettings::MaxWoodFor(c.level), c.cap) << "level " << c.level;
    }
}

TEST_F(SavedGameSettingsTest, EveryRunIsTheTutorialUntilTheCastleReachesStageFour) {
    content_.Write(
        "Resources/CastleDataMaster",
        R"({"enemyCastleLevels": [{"level": 9, "castleMaster": "Assets/Model/CastleMaster/Keep.asset"}]})");
    // The game exists but is not marked as loaded, and that alone keeps the answer at tutorial.
    DataCenter::data = std::make_shared<GameData>();

    EXPECT_TRUE(Settings::IsTutorial()) << "not loaded";
    DataCenter::loaded = true;
    // The first argument is added to the stage: 3, then 3 + 1 = 4, then 4 - 4 = 0. The tutorial
    // hangs on the best stage, which stays at 4 when the current one falls back.
    DataCenter::data->castle.AddReward(3, 0, 0, true);
    EXPECT_TRUE(Settings::IsTutorial()) << "best stage 3";
    DataCenter::data->castle.AddReward(1, 0, 0, true);
    EXPECT_FALSE(Settings::IsTutorial()) << "best stage 4";
    DataCenter::data->castle.AddReward(-4, 0, 0, true);
    EXPECT_FALSE(Settings::IsTutorial()) << "the best stage never decreases";
}

TEST(SettingsTest, ComputedConstants) {
    EXPECT_EQ(Settings::MaxCastleLevel, 18);
    EXPECT_EQ(Settings::MaxMonsterLevel, 18);
    // The colour is compared exactly, so the green part has to be computed as the same float
    // division.
    EXPECT_EQ(GameSettings::NGColor(), (engine::Color{1.0f, 165 / 255.0f, 0.0f, 1.0f}));
    EXPECT_EQ(GameSettings::RecoveryAttackCountTime.count(), 600);
}

TEST(SettingsTest, VolumesArePreferences) {
    support::MemoryPreferences preferences;
    // Nothing is stored yet, so these are the defaults.
    EXPECT_EQ(GameSettings::MusicSoundVolume(), 0.9f);
    EXPECT_EQ(GameSettings::EffectSoundVolume(), 1.0f);
    GameSettings::SetMusicSoundVolume(0.25f);
    GameSettings::SetEffectSoundVolume(0.5f);
    // Read past GameSettings on purpose: this pins the key names under which the volumes are
    // stored.
    EXPECT_EQ(preferences.GetFloat("MusicVolume"), 0.25f);
    EXPECT_EQ(preferences.GetFloat("EffectVolume"), 0.5f);
    EXPECT_EQ(GameSettings::MusicSoundVolume(), 0.25f);
}

TEST(SettingsTest, PreferenceKeysAreTheirMemberNames) {
    const struct {
        PlayerPrefsKeys key;
        const char* text;
    } cases[] = {
        {PlayerPrefsKeys::CurrentLang, "CurrentLang"},
        {PlayerPrefsKeys::ReviewWriteFlg, "ReviewWriteFlg"},
        {PlayerPrefsKeys::OrthographicSize, "OrthographicSize"},
        {PlayerPrefsKeys::AdHideTime, "AdHideTime"},
        {PlayerPrefsKeys::BattleReplaySpeed, "BattleReplaySpeed"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToString(c.key), c.text);
    }
    // Pins the member's position too, so a member inserted before it would fail here.
    EXPECT_EQ(static_cast<int>(PlayerPrefsKeys::AdTapTime), 7);
}

class SettingsFromFileTest : public ::testing::Test {
protected:
    // ShouldSave is static and both tests switch it off. Restoring it in the destructor works even
    // when an assertion ends the test early.
    ~SettingsFromFileTest() override { Settings::ShouldSave = true; }

    support::TempDataFolder folder;
    support::CapturedLog log;
};

TEST_F(SettingsFromFileTest, DefaultsStandWithoutASettingsFile) {
    EXPECT_FALSE(Settings::ReviewUrl().empty());
    EXPECT_FALSE(Settings::GetAdMobAppId().empty());
    EXPECT_EQ(GameSettings::FireBaseGuestPassword(), "") << "no built-in password";
    // Both ids are read while saving is on, because the switch below changes which ids the same
    // calls return.
    const std::string banner = Settings::GetAdMobBannerUnitId();
    const std::string video = Settings::GetAdMobVideoAppId();
    Settings::ShouldSave = false;
    EXPECT_NE(Settings::GetAdMobBannerUnitId(), banner) << "test units while nothing is saved";
    EXPECT_NE(Settings::GetAdMobVideoAppId(), video);
}

TEST_F(SettingsFromFileTest, TheSettingsFileOverridesThem) {
    folder.WriteSettings(R"({"reviewUrl": "https://store.test/review", "adAppId": "app-1",
        "adBannerUnitId": "banner-1", "adVideoUnitId": "video-1", "adTestBannerUnitId": "test-banner-1",
        "adTestVideoUnitId": "test-video-1", "guestAccountEmail": "guest@castle.test",
        "guestAccountPassword": "hunter2-secret"})");
    EXPECT_EQ(Settings::ReviewUrl(), "https://store.test/review");
    EXPECT_EQ(Settings::GetAdMobAppId(), "app-1");
    EXPECT_EQ(Settings::GetAdMobBannerUnitId(), "banner-1");
    EXPECT_EQ(Settings::GetAdMobVideoAppId(), "video-1");
    EXPECT_EQ(GameSettings::FireBaseGuestMail(), "guest@castle.test");
    EXPECT_EQ(GameSettings::FireBaseGuestPassword(), "hunter2-secret");
    // The same two calls now answer with the test ids from the file, without the file being read
    // anew by the test.
    Settings::ShouldSave = false;
    EXPECT_EQ(Settings::GetAdMobBannerUnitId(), "test-banner-1");
    EXPECT_EQ(Settings::GetAdMobVideoAppId(), "test-video-1");
    // The file holds a password, and reading it must leave no line in the log.
    EXPECT_TRUE(log.Lines().empty());
}

} // namespace
