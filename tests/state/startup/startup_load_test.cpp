#include "state/persist/damaged_save.h"
#include "tests/state/build_mode.h"
#include "tests/state/startup/startup_fixture.h"

#include <algorithm>

namespace {

namespace fs = std::filesystem;

std::string_view Key(PlayerPrefsKeys key) {
    return ToString(key);
}

void SetReviewPreferences() {
    PlayerPrefsEx::SetBool(Key(PlayerPrefsKeys::ReviewWriteFlg), true);
    PlayerPrefsEx::SetDateTime(Key(PlayerPrefsKeys::ReviewWriteDate), engine::UtcNow());
}

bool ReviewPreferencesKept() {
    const engine::Preferences& preferences = engine::GetPreferences();
    return preferences.HasKey(Key(PlayerPrefsKeys::ReviewWriteFlg)) &&
           preferences.HasKey(Key(PlayerPrefsKeys::ReviewWriteDate));
}

using StartupLoadTest = StartupTest;

TEST_F(StartupLoadTest, FirstStartMakesANewGameWithTheStartersAndWritesEveryFileWithItsCopy) {
    SetReviewPreferences();
    LoadGame();

    GameData& game = Game();
    ASSERT_TRUE(game.userId);
    EXPECT_EQ(game.userId->size(), 36u);
    EXPECT_EQ(game.GetGold(), 10000);
    EXPECT_EQ(game.GetPrayer(), 500);
    EXPECT_EQ(game.currentVersion, Settings::CurrentVersion);
    EXPECT_FALSE(ReviewPreferencesKept());
    ASSERT_EQ(game.monsters.size(), std::size_t{Starters});
    ASSERT_EQ(game.Decks().size(), 1u);
    const auto deck = game.CurrentDeck();
    ASSERT_NE(deck, nullptr);
    EXPECT_EQ(deck->monsterIds.size(), 8u);
    // The banner starts switched off: its switch was turned off a day ago.
    const auto hidden = PlayerPrefsEx::SecondsSince(Key(PlayerPrefsKeys::AdHideTime), engine::UtcNow());
    ASSERT_TRUE(hidden);
    EXPECT_NEAR(*hidden, 86'400.0, 5.0);

    game.SaveProc();
    const fs::path root = FileOf("GameData", "GameData");
    const fs::path deckFile = FileOf("Deck", deck->GetId());
    const fs::path monsterFile = FileOf("Monster", game.monsters.front()->GetId());
    for (const fs::path& file : {root, deckFile, monsterFile}) {
        EXPECT_TRUE(fs::is_regular_file(file)) << file;
        EXPECT_TRUE(fs::is_regular_file(CopyOf(file))) << file;
    }
    EXPECT_EQ(FileUtils::GetSaveDirectoryFiles("/Monster/").size(), std::size_t{Starters});
}

TEST_F(StartupLoadTest, ASavedGameIsReadBackFolderByFolder) {
    LoadGame();
    Game().AddPrayer(7);
    const std::string userId = *Game().userId;
    const std::string deckId = Game().CurrentDeck()->GetId();
    SaveAndQuit();
    engine::GetPreferences().DeleteKey(Key(PlayerPrefsKeys::AdHideTime));

    LoadGame();
    GameData& game = Game();
    EXPECT_EQ(game.userId, userId);
    EXPECT_EQ(game.GetPrayer(), 507);
    EXPECT_EQ(game.monsters.size(), std::size_t{Starters});
    EXPECT_TRUE(std::all_of(game.monsters.begin(), game.monsters.end(),
                            [](const auto& monster) { return monster->Master() != nullptr; }));
    ASSERT_NE(game.CurrentDeck(), nullptr);
    EXPECT_EQ(game.CurrentDeck()->GetId(), deckId);
    EXPECT_EQ(game.CurrentDeck()->Monsters().size(), 8u);
    // Only a new game switches the banner off.
    EXPECT_FALSE(engine::GetPreferences().HasKey(Key(PlayerPrefsKeys::AdHideTime)));
}

TEST_F(StartupLoadTest, AMonsterFileDamagedIsReadFromItsSoundCopyAndKept) {
    LoadGame();
    const std::string id = Game().monsters.front()->GetId();
    SaveAndQuit();
    Damage(FileOf("Monster", id));

    LoadGame();
    EXPECT_EQ(Game().monsters.size(), std::size_t{Starters});
    EXPECT_TRUE(fs::exists(FileOf("Monster", id)));
}

TEST_F(StartupLoadTest, AMonsterFileAndCopyBothDamagedAreLeftOutAndOnlyTheFileDeleted) {
    const DevelopmentBuild development;
    LoadGame();
    const std::string id = Game().monsters.front()->GetId();
    SaveAndQuit();
    Damage(FileOf("Monster", id));
    Damage(CopyOf(FileOf("Monster", id)));

    for (int start = 0; start < 2; ++start) {
        LoadGame();
        EXPECT_EQ(Game().monsters.size(), std::size_t{Starters - 1});
        EXPECT_FALSE(fs::exists(FileOf("Monster", id)));
        EXPECT_TRUE(fs::exists(CopyOf(FileOf("Monster", id))));
        EXPECT_TRUE(log_.Contains("Monster(" + id + ".data)の読み込みに失敗しました。"));
        Quit();
    }
}

TEST_F(StartupLoadTest, ADamagedRootMovesTheOldSaveAsideWholeAndStartsANewGame) {
    LoadGame();
    const std::string oldUser = *Game().userId;
    const std::string monsterId = Game().monsters.front()->GetId();
    SaveAndQuit();
    Damage(FileOf("GameData", "GameData"));
    Damage(CopyOf(FileOf("GameData", "GameData")));

    LoadGame();
    ASSERT_TRUE(Game().userId);
    EXPECT_NE(*Game().userId, oldUser);
    EXPECT_EQ(Game().monsters.size(), std::size_t{Starters});
    EXPECT_TRUE(log_.Contains("moved to"));

    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(folder_.Data())) {
        if (entry.path().filename().string().starts_with("damaged-")) {
            aside.push_back(entry.path());
        }
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(fs::exists(aside[0] / "GameData" / "GameData.data"));
    EXPECT_TRUE(fs::exists(aside[0] / "GameData" / "GameData.data.dup"));
    EXPECT_TRUE(fs::exists(aside[0] / "Monster" / (monsterId + ".data")));
    EXPECT_TRUE(fs::exists(aside[0] / "Deck"));
    // The new game read none of the old children.
    EXPECT_FALSE(fs::exists(FileOf("Monster", monsterId)));
}

TEST_F(StartupLoadTest, TheReviewPreferencesAreDroppedOnlyWhenTheVersionsTensDiffer) {
    struct Case {
        int savedVersion;
        bool kept;
    };
    for (const Case& c : {Case{1990, false}, Case{1999, false}, Case{2000, true}}) {
        SCOPED_TRACE(c.savedVersion);
        LoadGame();
        Game().currentVersion = c.savedVersion;
        Game().Save();
        SaveAndQuit();
        SetReviewPreferences();

        LoadGame();
        EXPECT_EQ(ReviewPreferencesKept(), c.kept);
        EXPECT_EQ(Game().currentVersion, Settings::CurrentVersion);
        Quit();
    }
}

TEST_F(StartupLoadTest, ALoadStartsOnceAndARestartMidLoadLeavesItUnfinished) {
    std::vector<std::pair<std::string, float>> fades;
    StartupHooks::Instance().transScene = [&](const std::string& scene, float interval) {
        fades.emplace_back(scene, interval);
    };
    DataCenter::Load();
    const auto first = DataCenter::data;
    DataCenter::Load();
    EXPECT_EQ(DataCenter::data, first);

    DataCenter::ReStart();
    Step(20);
    EXPECT_EQ(DataCenter::data, nullptr);
    EXPECT_FALSE(DataCenter::loaded);
    EXPECT_TRUE(DataCenter::startLoading);
    ASSERT_EQ(fades.size(), 1u);
    EXPECT_EQ(fades[0].first, "TitleScene");
    EXPECT_EQ(fades[0].second, 0.5f);
}

TEST_F(StartupLoadTest, APauseDuringTheLoadSavesNothingButKeepsTheBannerTap) {
    LoadGame();
    SaveAndQuit();
    int scheduled = 0;
    StartupHooks::Instance().setNotifications = [&] { ++scheduled; };
    // The monsters' masters load over the next frames.
    DataCenter::Load();
    ASSERT_FALSE(DataCenter::loaded);
    Game().AddPrayer(1);
    PlayerStatus::AdTapTime = engine::UtcNow();
    DataCenter::SetNetworkTime(engine::UtcNow(), engine::UtcNow());

    DataCenter::ResignActive();
    EXPECT_EQ(scheduled, 1);
    EXPECT_TRUE(PlayerPrefsEx::GetDateTime(Key(PlayerPrefsKeys::AdTapTime)));
    EXPECT_FALSE(PlayerStatus::AdTapTime);
    EXPECT_FALSE(DataCenter::IsGotNetwordTime());
    Quit();

    LoadGame();
    EXPECT_EQ(Game().GetPrayer(), 500);
}

} // namespace
