/*
 * Tests the exchange of the current game for a restored one staged below Backup, including a
 * process killed halfway. Run puts the staged folders in place; Recover, called at the next start,
 * finishes a swap that was begun or drops a staging that has no marker. The tests lay out both
 * games with OldAndStaged and compare the whole file tree with the expected one.
 */
#include "state/models/deck.h"
#include "state/persist/file_utils.h"
#include "state/persist/save_swap.h"
#include "tests/support/fresh_run.h"
#include "tests/support/temp_data_folder.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Every file below the data folder with its text, by path relative to it.
using Tree = std::map<std::string, std::string>;

class SaveSwapTest : public testing::Test {
protected:
    // Members are constructed before this body runs, so the temporary data folder exists when Load
    // asks for the path.
    SaveSwapTest() { FileUtils::Load(); }

    fs::path Data() const { return folder_.Data(); }
    void Write(const fs::path& relative, const std::string& text) const {
        fs::create_directories((Data() / relative).parent_path());
        std::ofstream(Data() / relative) << text;
    }
    // Takes regular files alone, so an empty folder left behind does not show; a test that cares
    // must ask for the folder itself.
    Tree Files() const {
        Tree tree;
        for (const auto& entry : fs::recursive_directory_iterator(Data())) {
            if (entry.is_regular_file()) {
                std::ifstream in(entry.path());
                tree[entry.path().lexically_relative(Data()).string()] = {std::istreambuf_iterator<char>(in),
                                                                          {}};
            }
        }
        return tree;
    }
    // The old game (without a monster folder), the restored one staged (without a building
    // folder), and a weapon folder and a preference file no swap may touch.
    void OldAndStaged() const {
        Write("GameData/GameData.data", "old root");
        Write("Deck/d1.data", "old deck");
        Write("Building/b1.data", "old building");
        Write("Weapon/w1.data", "weapon");
        Write("prefs.json", "prefs");
        Write("Backup/GameData/GameData.data", "new root");
        Write("Backup/Deck/d2.data", "new deck");
        Write("Backup/Monster/m1.data", "new monster");
    }
    // d1 is gone although the staging has a Deck folder of its own: folders are replaced whole,
    // not merged.
    static Tree Restored() {
        return {{"GameData/GameData.data", "new root"},
                {"Deck/d2.data", "new deck"},
                {"Monster/m1.data", "new monster"},
                {"Weapon/w1.data", "weapon"},
                {"prefs.json", "prefs"}};
    }

    support::TempDataFolder folder_;
    support::FreshRun run_;
};

TEST_F(SaveSwapTest, TheStagedFoldersReplaceTheFourSaveFoldersAndNothingElse) {
    OldAndStaged();
    ASSERT_TRUE(SaveSwap::Run());
    EXPECT_EQ(Files(), Restored());
    EXPECT_FALSE(fs::exists(Data() / "Building")) << "the restored game has no building folder";
}

// The process is killed after each step of the swap in turn; the next start finds the restored
// game whole every time, and only it.
TEST_F(SaveSwapTest, AKillAtAnyStepLeavesTheRestoredGameWholeForTheNextStart) {
    // Ends with the first killAt beyond the last step, when the child runs through and exits
    // normally.
    for (int killAt = 1;; ++killAt) {
        fs::remove_all(Data());
        fs::create_directories(Data());
        OldAndStaged();
        // The hook is set in the child's own memory, so Recover below runs in a process that did
        // not begin the swap, as after a real restart.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SaveSwap::SetStepHook([killAt](int step) {
                if (step == killAt) {
                    raise(SIGKILL);
                }
            });
            // _exit skips the exit handlers and the buffered output that the child inherited from
            // the test program.
            _exit(SaveSwap::Run() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        // Also runs after the swap that was not killed, where it must change nothing. Even a kill
        // at step 1 has to end in the restored game, so no step may be reported before the swap
        // can be finished from disk.
        SaveSwap::Recover();
        EXPECT_EQ(Files(), Restored()) << "killed after step " << killAt;
        if (!killed) {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            EXPECT_GT(killAt, 10) << "every step was reached";
            break;
        }
    }
}

TEST_F(SaveSwapTest, AStagingLeftWithoutAMarkerIsDroppedAndTheOldGameStays) {
    OldAndStaged();
    Tree old = Files();
    std::erase_if(old, [](const auto& file) { return file.first.starts_with("Backup/"); });
    SaveSwap::Recover();
    EXPECT_EQ(Files(), old);
}

TEST_F(SaveSwapTest, ASwapThatCannotStartLeavesTheOldGameAndItsSaves) {
    OldAndStaged();
    // A folder with a file in it occupies the marker's name, so Run fails and the old folders must
    // be left as they were.
    Write("BackupSwap/in-the-way", "a folder where the marker goes");
    Tree expected = Files();
    std::erase_if(expected, [](const auto& file) { return file.first.starts_with("Backup/"); });
    EXPECT_FALSE(SaveSwap::Run());
    EXPECT_EQ(Files(), expected) << "the old game stays, the refused staging goes";
    // The old game goes on after a refused swap, so its later saves must not be held back.
    EXPECT_FALSE(SaveSwap::SavesSuspended());
}

TEST_F(SaveSwapTest, NoModelIsWrittenOrDeletedOnceTheSwapHasRun) {
    OldAndStaged();
    ASSERT_TRUE(SaveSwap::Run());
    // The old game, still in memory, is saved as a pause saves it.
    Deck changed;
    changed.SetFileName("d2");
    // Reports success although nothing reaches the disk, so the caller sees no failed save.
    EXPECT_TRUE(changed.ForceSave(nullptr));
    changed.Destroy();
    changed.ForceDestroy(nullptr);
    // d3 has no file yet, which shows that new files are held back as well as changes to d2.
    Deck added;
    added.SetFileName("d3");
    added.ForceSave(nullptr);
    EXPECT_EQ(Files(), Restored());
}

} // namespace
