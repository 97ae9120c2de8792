/*
 * Checks computed game constants, preferences kept for the player, and settings that a file can
 * override. The plain tests need no files, while the fixture's tests run over a temporary data
 * folder, once without and once with a settings file in it. Settings::ShouldSave is global and
 * also selects between real and test ad units, so the fixture puts it back after each test.
 */
#include "state/config/game_settings.h"
#include "state/config/player_prefs_keys.h"
#include "state/config/settings.h"
#include "tests/support/captured_log.h"
#include "tests/support/memory_preferences.h"
#include "tests/support/temp_data_folder.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(GameSettingsTest, TheWoodCapOfAnyWarehouseLevelStaysInRange) {
    struct Case {
        int level;
        int cap;
    };
    // The cap is 10 * (level + 1), so level 3 gives 40. Levels below 0 count as 0, and a result
    // too large for an int becomes the largest int instead of wrapping.
    for (const Case c : {Case{0, 10}, Case{3, 40}, Case{-5, 10}, Case{std::numeric_limits<int>::min(), 10},
                         Case{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}}) {
        EXPECT_EQ(GameSettings::MaxWoodFor(c.level), c.cap) << "level " << c.level;
    }
}

TEST(SettingsTest, ComputedConstants) {
    EXPECT_EQ(Settings::MaxCastleLevel, 18);
    EXPECT_EQ(Settings::MaxMonsterLevel, 18);
    EXPECT_EQ(GameSettings::NGColor(), (engine::Color{1.0f, 165 / 255.0f, 0.0f, 1.0f}));
    EXPECT_EQ(GameSettings::RecoveryAttackCountTime.count(), 600);
}

TEST(SettingsTest, VolumesArePreferences) {
    // Must exist before the first read: the getters and setters below work on this store, which
    // starts empty and so yields the default volumes.
    support::MemoryPreferences preferences;
    EXPECT_EQ(GameSettings::MusicSoundVolume(), 0.9f);
    EXPECT_EQ(GameSettings::EffectSoundVolume(), 1.0f);
    GameSettings::SetMusicSoundVolume(0.25f);
    GameSettings::SetEffectSoundVolume(0.5f);
    // Reads by the literal key, because renaming it would lose volumes that players have already
    // saved.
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
    // Pins the enumerator's position, which a key inserted before it would shift.
    EXPECT_EQ(static_cast<int>(PlayerPrefsKeys::AdTapTime), 7);
}

class SettingsFromFileTest : public ::testing::Test {
protected:
    // Done in the destructor so that a test that ends early still restores the flag for the tests
    // after it.
    ~SettingsFromFileTest() override { Settings::ShouldSave = true; }

    support::TempDataFolder folder;
    support::CapturedLog log;
};

TEST_F(SettingsFromFileTest, DefaultsStandWithoutASettingsFile) {
    EXPECT_FALSE(Settings::ReviewUrl().empty());
    EXPECT_FALSE(Settings::GetAdMobAppId().empty());
    EXPECT_EQ(GameSettings::FireBaseGuestPassword(), "") << "no built-in password";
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
    // The file stays the same and only the flag changes, so the unit is chosen at each call rather
    // than when the file is read.
    Settings::ShouldSave = false;
    EXPECT_EQ(Settings::GetAdMobBannerUnitId(), "test-banner-1");
    EXPECT_EQ(Settings::GetAdMobVideoAppId(), "test-video-1");
    // A well-formed settings file is read without any log line.
    EXPECT_TRUE(log.Lines().empty());
}

} // namespace
