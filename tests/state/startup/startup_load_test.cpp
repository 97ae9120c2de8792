/*
 * Checks how a game is created, saved and read back, and what a start does with damaged, misplaced
 * or leftover files. Most tests load a game, save it, drop the run's statics with Quit, change
 * something on disk and load again, so the second load sees only what the files and preferences
 * hold. Unreadable saves are expected in a "damaged-" folder beside the class folders. Failing
 * writes are staged through the replace hook of FileUtils, which runs for the files a save puts in
 * place and can throw.
 */
#include "state/masters/monster_master.h"
#include "state/persist/damaged_save.h"
#include "tests/state/build_mode.h"
#include "tests/state/startup/startup_fixture.h"
#include "tests/support/services/recording_notifications.h"
#include "tests/support/services/recording_scenes.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string_view Key(PlayerPrefsKeys key) {
    return ToString(key);
}

void SetReviewPreferences() {
    PlayerPrefsEx::SetBool(Key(PlayerPrefsKeys::ReviewWriteFlg), true);
    PlayerPrefsEx::SetDateTime(Key(PlayerPrefsKeys::ReviewWriteDate), engine::UtcNow());
}

// True only with both keys present, so false means that at least one of them was dropped.
bool ReviewPreferencesKept() {
    const engine::Preferences& preferences = engine::GetPreferences();
    return preferences.HasKey(Key(PlayerPrefsKeys::ReviewWriteFlg)) &&
           preferences.HasKey(Key(PlayerPrefsKeys::ReviewWriteDate));
}

class StartupLoadTest : public StartupTest {
protected:
    // Looks at the top level of the data folder only. The order of the entries is not fixed, so
    // tests first assert that there is exactly one before they use it.
    std::vector<fs::path> DamagedFolders() const {
        std::vector<fs::path> aside;
        for (const auto& entry : fs::directory_iterator(folder_.Data())) {
            if (entry.path().filename().string().starts_with("damaged-")) {
                aside.push_back(entry.path());
            }
        }
        return aside;
    }
};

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
    // The clock moves on while the load is stepped, hence the 5 s of room around 24 x 3600 =
    // 86400.
    EXPECT_NEAR(*hidden, 86'400.0, 5.0);

    // The load leaves the new game in memory; its files are there to check only after this save.
    game.SaveProc();
    const fs::path root = FileOf("GameData", "GameData");
    const fs::path deckFile = FileOf("Deck", deck->GetId());
    const fs::path monsterFile = FileOf("Monster", game.monsters.front()->GetId());
    for (const fs::path& file : {root, deckFile, monsterFile}) {
        EXPECT_TRUE(fs::is_regular_file(file)) << file;
        EXPECT_TRUE(fs::is_regular_file(CopyOf(file))) << file;
    }
    // The folder holds the copies as well, yet nine names come back: the listing leaves out the
    // copies.
    EXPECT_EQ(FileUtils::GetSaveDirectoryFiles("/Monster/").size(), std::size_t{Starters});
}

TEST_F(StartupLoadTest, ASavedGameIsReadBackFolderByFolder) {
    LoadGame();
    Game().AddPrayer(7);
    const std::string userId = *Game().userId;
    const std::string deckId = Game().CurrentDeck()->GetId();
    SaveAndQuit();
    // The first load of a new game stored this key. With it removed, finding it after the second
    // load would mean that load had written it.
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
    EXPECT_EQ(game.CurrentDeck()->Monsters(game).size(), 8u);
    // Only a new game switches the banner off.
    EXPECT_FALSE(engine::GetPreferences().HasKey(Key(PlayerPrefsKeys::AdHideTime)));
}

TEST_F(StartupLoadTest, AMonsterFileDamagedIsReadFromItsSoundCopyAndKept) {
    LoadGame();
    const std::string id = Game().monsters.front()->GetId();
    SaveAndQuit();
    // Only the file is broken. Its copy is still readable, so no monster may be lost.
    Damage(FileOf("Monster", id));

    LoadGame();
    EXPECT_EQ(Game().monsters.size(), std::size_t{Starters});
    EXPECT_TRUE(fs::exists(FileOf("Monster", id)));
}

// Links once were passed over without a word, so a deck named a monster that silently was not there.
TEST_F(StartupLoadTest, AModelWhoseFileAndCopyAreBothUnreadableIsMovedAsideAndToldInEveryBuild) {
    struct Case {
        std::string className;
        bool links;
    };
    for (const auto& [className, links] :
         {Case{"Monster", false}, Case{"Deck", false}, Case{"Monster", true}}) {
        SCOPED_TRACE(className + (links ? " links" : " damaged"));
        LoadGame();
        const std::string id =
            className == "Monster" ? Game().monsters.front()->GetId() : Game().CurrentDeck()->GetId();
        // Counted anew in each round, because the rounds share one data folder and the monster
        // lost in the first does not come back.
        const std::size_t monsters = Game().monsters.size();
        SaveAndQuit();
        for (const fs::path& file : {FileOf(className, id), CopyOf(FileOf(className, id))}) {
            if (links) {
                // Links to sound files outside the folder, which the game never follows.
                const fs::path outside = folder_.Data() / ("outside-" + file.filename().string());
                // The content stays whole and reachable through the link, so the model can be lost
                // only because links are refused.
                fs::rename(file, outside);
                fs::create_symlink(outside, file);
            } else {
                Damage(file);
            }
        }

        // A log for this round alone, so a message from an earlier round cannot satisfy the check
        // below.
        support::CapturedLog caseLog;
        LoadGame();
        EXPECT_EQ(Game().monsters.size(), className == "Monster" ? monsters - 1 : monsters);
        // symlink_status looks at the link itself; a plain exists would follow it and answer for
        // the target.
        EXPECT_FALSE(fs::exists(fs::symlink_status(FileOf(className, id))));
        EXPECT_FALSE(fs::exists(fs::symlink_status(CopyOf(FileOf(className, id)))));
        const auto aside = DamagedFolders();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(fs::exists(fs::symlink_status(aside[0] / className / (id + ".data"))));
        EXPECT_TRUE(fs::exists(fs::symlink_status(aside[0] / className / (id + ".data.dup"))));
        EXPECT_TRUE(caseLog.Contains("moved to " + aside[0].string()));
        if (className == "Deck") {
            EXPECT_EQ(Game().Decks().size(), 1u) << "a new empty deck stands in";
        }
        // The next round again expects exactly one folder set aside, so this one has to go.
        fs::remove_all(aside[0]);
        Quit();
    }
}

TEST_F(StartupLoadTest, ANewGameStartsWholeWhicheverFileOfItsFirstSaveFails) {
    LoadGame();
    int files = 0;
    {
        // A first, undisturbed save counts the files, which gives the loop below its range. With
        // nine starters, one deck and the root, each with a copy, that is at least 2 * 11 = 22.
        FileUtils::SetReplaceHook([&](const fs::path&) { ++files; });
        ASSERT_TRUE(Game().SaveProc());
        FileUtils::SetReplaceHook({});
    }
    Quit();
    ASSERT_GE(files, 2 * (Starters + 2)) << "root, deck and starters, each with its copy";

    for (int failing = 0; failing < files; ++failing) {
        SCOPED_TRACE(failing);
        // Each round begins with an empty folder, so its save is again the first of a new game.
        fs::remove_all(folder_.Data());
        fs::create_directories(folder_.Data());
        LoadGame();
        int written = 0;
        FileUtils::SetReplaceHook([&](const fs::path&) {
            // With failing = 3 the first three files go through and the fourth throws. By the time
            // of the later save in this round the count has passed failing, so this hook would let
            // it through.
            if (written++ == failing) {
                throw std::runtime_error("killed mid-save");
            }
        });
        EXPECT_FALSE(Game().SaveProc());
        // The kill: nothing more is written.
        Quit();

        LoadGame();
        // Wherever the first save broke off, the next start must give a full game and not one with
        // some starters missing. The save and load after it show that this game also survives on
        // disk.
        EXPECT_EQ(Game().monsters.size(), std::size_t{Starters});
        ASSERT_NE(Game().CurrentDeck(), nullptr);
        EXPECT_EQ(Game().CurrentDeck()->Monsters(Game()).size(), 8u);
        ASSERT_TRUE(Game().SaveProc());
        Quit();
        LoadGame();
        EXPECT_EQ(Game().monsters.size(), std::size_t{Starters});
        Quit();
    }
}

TEST_F(StartupLoadTest, AFailedFirstSaveIsFinishedByTheNextOneInTheSameRun) {
    LoadGame();
    bool fail = true;
    FileUtils::SetReplaceHook([&](const fs::path& target) {
        // Only files in the Monster folder fail. The root must then be absent, because a root on
        // disk tells the next start that there is a game to read.
        if (fail && target.string().find("/Monster/") != std::string::npos) {
            throw std::runtime_error("disk full");
        }
    });
    EXPECT_FALSE(Game().SaveProc());
    EXPECT_FALSE(fs::exists(FileOf("GameData", "GameData"))) << "no root before every child is on disk";
    // The hook holds fail by reference, so this alone lets the writes through again.
    fail = false;
    EXPECT_TRUE(Game().SaveProc());
    const std::string userId = *Game().userId;
    Quit();

    LoadGame();
    // The same id shows that the first game was read back; a new one would also have nine
    // monsters.
    EXPECT_EQ(Game().userId, userId);
    EXPECT_EQ(Game().monsters.size(), std::size_t{Starters});
}

TEST_F(StartupLoadTest, ASavedGameReadBackIsCleanAndAStartWritesNothing) {
    LoadGame();
    SaveAndQuit();
    LoadGame();
    EXPECT_FALSE(Game().IsSave());
    int writes = 0;
    // A successful answer alone would not show that the save was skipped, so the hook counts the
    // writes.
    FileUtils::SetReplaceHook([&](const fs::path&) { ++writes; });
    EXPECT_TRUE(Game().SaveProc());
    EXPECT_EQ(writes, 0);
}

TEST_F(StartupLoadTest, AFileInAClassFoldersPlaceIsMovedAsideAndTheFolderMadeAtTheNextSave) {
    LoadGame();
    SaveAndQuit();
    const fs::path monsters = folder_.Data() / "Monster";
    // The monsters go with their folder, which is why the next load finds none while the root is
    // still read.
    fs::remove_all(monsters);
    { std::ofstream(monsters) << "in the way"; }

    LoadGame();
    EXPECT_TRUE(Game().monsters.empty());
    const auto aside = DamagedFolders();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(fs::is_regular_file(aside[0] / "Monster"));
    EXPECT_TRUE(log_.Contains(monsters.string() + " was not a folder"));

    // A changed monster is needed here, as a clean game writes nothing and would not make the
    // folder again.
    Game().AddMonster(Monster::Create(InitMonstersMaster::Master()->monsterMasters.front().Get()), 1);
    EXPECT_TRUE(Game().SaveProc());
    EXPECT_EQ(FileUtils::GetSaveDirectoryFiles("/Monster/").size(), 1u);
}

TEST_F(StartupLoadTest, AStartRemovesTheTemporaryFilesOfWritesThatWereCutShort) {
    LoadGame();
    SaveAndQuit();
    // A leftover with this process's own number is removed although the process is running: at the
    // start of a load it has no write of its own under way.
    const std::string ownPid = std::to_string(getpid());
    const fs::path stale[] = {folder_.Data() / "Monster" / ("a.data.tmp-" + ownPid),
                              folder_.Data() / "GameData" / "GameData.data.dup.tmp-2147483646",
                              folder_.Data() / ("preferences.json.tmp-" + ownPid)};
    // A live writer's file (process 1 always runs) and names that only look alike stay.
    const fs::path kept[] = {folder_.Data() / "Deck" / "b.data.tmp-1",
                             folder_.Data() / "Deck" / "notes.tmp-x", folder_.Data() / "Deck" / ".tmp-5"};
    // The save above made the class folders. Without them these streams could not open, and the
    // check for removed files would hold without showing anything.
    for (const auto& files : {std::span<const fs::path>(stale), std::span<const fs::path>(kept)}) {
        for (const fs::path& file : files) {
            std::ofstream(file) << "partial";
        }
    }
    LoadGame();
    for (const fs::path& file : stale) {
        EXPECT_FALSE(fs::exists(file)) << file;
    }
    for (const fs::path& file : kept) {
        EXPECT_TRUE(fs::exists(file)) << file;
    }
}

TEST_F(StartupLoadTest, ASaveThatCannotSucceedIsToldAndAnsweredAsFailed) {
    // The message is expected in a production build too, so the test runs in that mode.
    const ProductionBuild production;
    LoadGame();
    ASSERT_TRUE(Game().SaveProc());
    // The root's place taken by a folder.
    const fs::path root = FileOf("GameData", "GameData");
    fs::remove(root);
    // The folder is given something inside, so it cannot be replaced by a file as an empty name
    // could.
    fs::create_directories(root / "in-the-way");
    Game().AddPrayer(1);
    EXPECT_FALSE(Game().SaveProc());
    // The second failure is answered like the first, but the count below allows one message for
    // both.
    EXPECT_FALSE(Game().SaveProc());
    EXPECT_TRUE(Game().IsSave()) << "kept for the next save";
    EXPECT_EQ(std::ranges::count_if(log_.Texts(engine::LogLevel::Error),
                                    [&](const std::string& text) {
                                        return text.starts_with("Save: cannot write " + root.string());
                                    }),
              1);
}

TEST_F(StartupLoadTest, ADamagedRootMovesTheOldSaveAsideWholeAndStartsANewGame) {
    LoadGame();
    const std::string oldUser = *Game().userId;
    const std::string monsterId = Game().monsters.front()->GetId();
    SaveAndQuit();
    Damage(FileOf("GameData", "GameData"));
    // With the copy broken too, there is no root left to read. The deck and monster files are
    // still sound, yet they move aside with it, since they belong to the old game.
    Damage(CopyOf(FileOf("GameData", "GameData")));

    LoadGame();
    ASSERT_TRUE(Game().userId);
    EXPECT_NE(*Game().userId, oldUser);
    EXPECT_EQ(Game().monsters.size(), std::size_t{Starters});
    EXPECT_TRUE(log_.Contains("moved to"));

    const auto aside = DamagedFolders();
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
    // Versions are compared without their last digit: 1999 / 10 = 199 and 2000 / 10 = 200. The
    // table holds as long as Settings::CurrentVersion lies between 2000 and 2009.
    for (const Case& c : {Case{1990, false}, Case{1999, false}, Case{2000, true}}) {
        SCOPED_TRACE(c.savedVersion);
        LoadGame();
        Game().currentVersion = c.savedVersion;
        // A game read back counts as clean and SaveProc would write nothing, so the change made
        // directly to the field is followed by Save.
        Game().Save();
        SaveAndQuit();
        // Set only now, because the load at the top of the round may itself have dropped them.
        SetReviewPreferences();

        LoadGame();
        EXPECT_EQ(ReviewPreferencesKept(), c.kept);
        EXPECT_EQ(Game().currentVersion, Settings::CurrentVersion);
        Quit();
    }
}

TEST_F(StartupLoadTest, ALoadStartsOnceAndARestartMidLoadLeavesItUnfinished) {
    support::RecordingScenes scenes(pump_.GetWorld());
    services::Services::Install(scenes);
    const auto& fades = scenes.loads;
    DataCenter::Load();
    const auto first = DataCenter::data;
    DataCenter::Load();
    EXPECT_EQ(DataCenter::data, first);

    DataCenter::ReStart();
    // Gives the load that was under way time to go on; it must neither bring the game back nor
    // report itself done.
    Step(20);
    EXPECT_EQ(DataCenter::data, nullptr);
    EXPECT_FALSE(DataCenter::loaded);
    EXPECT_TRUE(DataCenter::startLoading);
    ASSERT_EQ(fades.size(), 1u);
    EXPECT_EQ(fades[0].scene, "TitleScene");
    EXPECT_EQ(fades[0].fadeSeconds, 0.5f);
}

TEST_F(StartupLoadTest, APauseDuringTheLoadSavesNothingButKeepsTheBannerTap) {
    LoadGame();
    SaveAndQuit();
    support::RecordingNotifications notifications;
    services::Services::Install(notifications);
    // The monsters' masters load over the next frames.
    DataCenter::Load();
    ASSERT_FALSE(DataCenter::loaded);
    ASSERT_TRUE(Game().IsLoading());
    // A change that a save would normally write. If the pause saved it, the last load would read
    // 501 instead of 500.
    Game().AddPrayer(1);
    PlayerStatus::AdTapTime = engine::UtcNow();
    // Handed in so that its absence after ResignActive shows that leaving dropped it.
    DataCenter::SetNetworkTime(engine::UtcNow(), engine::UtcNow());

    DataCenter::ResignActive();
    EXPECT_EQ(notifications.calls, std::vector<std::string>{"set"});
    EXPECT_TRUE(PlayerPrefsEx::GetDateTime(Key(PlayerPrefsKeys::AdTapTime)));
    // The tap has moved from memory to the preferences, so it is held in one place only.
    EXPECT_FALSE(PlayerStatus::AdTapTime);
    EXPECT_FALSE(DataCenter::IsGotNetwordTime());
    // Quit without SaveProc: the added prayer is lost here, and the load below shows just what was
    // on disk.
    Quit();

    LoadGame();
    EXPECT_EQ(Game().GetPrayer(), 500);
}

} // namespace
