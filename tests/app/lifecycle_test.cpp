#include "platform/app_paths.h"
#include "platform/settings_file.h"
#include "state/models/deck.h"
#include "state/models/game_data.h"
#include "state/models/monster.h"
#include "state/persist/file_utils.h"
#include "state/persist/save_swap.h"
#include "state/persist/storage_manager.h"
#include "tests/app/game_process.h"
#include "tests/support/fresh_run.h"
#include "tests/support/starter_content.h"
#include "tests/support/time_server.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using app_tests::WaitForExit;

namespace fs = std::filesystem;

// The program on a fresh data folder, with the starter content of the test fixtures and a time
// server on loopback, as the life cycle of a desktop run sees it.
class LifecycleTest : public ::testing::Test {
protected:
    LifecycleTest()
        : root_(fs::temp_directory_path() / ("castle-cards-life-" + std::to_string(std::random_device{}()))),
          content_(9) {
        fs::create_directories(root_ / "config" / "castle-cards");
        std::ofstream(root_ / "config" / "castle-cards" / "settings.json")
            << R"({"timeServers": [")" << timeServer_.Address() << R"("]})";
        // The test reads the files with the same settings the program wrote them with.
        platform::SetConfigDirectory(root_ / "config" / "castle-cards");
        platform::SettingsFile::Reload();
        FileUtils::persistentDataPath = Data().string();
    }
    ~LifecycleTest() override {
        platform::SetConfigDirectory({});
        platform::SettingsFile::Reload();
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    fs::path Data() const { return root_ / "data"; }

    pid_t Start(const std::vector<std::string>& arguments) const {
        std::vector<std::string> environment =
            app_tests::EnvironmentWithout({"CASTLE_CARDS_CONTENT", "XDG_CONFIG_HOME"});
        environment.push_back("CASTLE_CARDS_CONTENT=" + content_.Root().string());
        environment.push_back("XDG_CONFIG_HOME=" + (root_ / "config").string());
        return app_tests::StartGame(arguments, environment);
    }
    int RunFor30Seconds() const {
        return WaitForExit(Start({"--headless", "--seconds", "30", "--data-dir", Data().string()}));
    }

    // Reads one model file (or its copy) back; null when neither can be read.
    template <class T> std::shared_ptr<T> Read(const std::string& id) const {
        Storage::StorageManager storage;
        T model;
        model.SetFileName(id);
        return std::dynamic_pointer_cast<T>(std::shared_ptr<Storage::ISerializer>(storage.Load(&model)));
    }
    // Every file of the folder has its copy beside it; the ids.
    std::vector<std::string> IdsWithCopies(const std::string& folder) const {
        std::vector<std::string> ids;
        for (const std::string& name : FileUtils::GetSaveDirectoryFiles("/" + folder + "/")) {
            EXPECT_TRUE(fs::exists(Data() / folder / name)) << name;
            EXPECT_TRUE(fs::exists(Data() / folder / (name + ".dup"))) << name;
            ids.push_back(fs::path(name).stem().string());
        }
        return ids;
    }

    fs::path root_;
    support::TimeServer timeServer_;
    support::StarterContent content_;
    support::FreshRun run_;
};

TEST_F(LifecycleTest, AHeadlessRunLeavesEveryFileWithItsCopyAndTheNextRunLoadsThem) {
    ASSERT_EQ(RunFor30Seconds(), 0);
    const auto root = Read<GameData>("GameData");
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(root->userId);
    EXPECT_EQ(IdsWithCopies("GameData"), std::vector<std::string>{"GameData"});
    const std::vector<std::string> decks = IdsWithCopies("Deck");
    const std::vector<std::string> monsters = IdsWithCopies("Monster");
    ASSERT_EQ(decks.size(), 1u);
    ASSERT_EQ(monsters.size(), 9u);
    const auto deck = Read<Deck>(decks[0]);
    ASSERT_NE(deck, nullptr);
    EXPECT_EQ(deck->monsterIds.size(), 8u);
    for (const std::string& id : monsters) {
        EXPECT_NE(Read<Monster>(id), nullptr) << id;
    }

    // The second run reads that game instead of making a new one.
    ASSERT_EQ(RunFor30Seconds(), 0);
    const auto again = Read<GameData>("GameData");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->userId, root->userId);
    EXPECT_EQ(IdsWithCopies("Monster"), monsters);
    EXPECT_EQ(IdsWithCopies("Deck"), decks);
}

TEST_F(LifecycleTest, AStopSignalMidRunSavesBeforeTheProgramExits) {
    const pid_t child = Start({"--headless", "--data-dir", Data().string()});
    ASSERT_GT(child, 0);
    // The time request goes out a second into the run, once the game is loaded; the first
    // autosave is nine seconds away.
    ASSERT_TRUE(timeServer_.WaitForRequests(1));
    EXPECT_FALSE(fs::exists(Data() / "GameData" / "GameData.data"));
    kill(child, SIGTERM);
    EXPECT_EQ(WaitForExit(child), 0);
    const auto root = Read<GameData>("GameData");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->userId);
    EXPECT_EQ(IdsWithCopies("Monster").size(), 9u);
}

TEST_F(LifecycleTest, ASettingsFileThatCannotBeReadStopsTheProgramBeforeAnythingLoads) {
    std::ofstream(root_ / "config" / "castle-cards" / "settings.json") << R"({"savePassPhrase": "x",,})";
    EXPECT_EQ(RunFor30Seconds(), 1);
    EXPECT_FALSE(fs::exists(Data() / "GameData"));
}

TEST_F(LifecycleTest, AHeadlessRunWhoseLastSaveFailedExitsWithAnError) {
    ASSERT_EQ(RunFor30Seconds(), 0);
    // A folder nothing can be written in, even by root: the game's new deck can never be saved.
    fs::remove_all(Data() / "Deck");
    fs::create_directory_symlink("/proc/self/fdinfo", Data() / "Deck");
    EXPECT_EQ(RunFor30Seconds(), 1);
}

// A restore's swap killed after each of its steps in turn: the program's next start finishes it
// and plays the restored game, every model of it there with its copy.
TEST_F(LifecycleTest, ARestoreKilledAtAnyStepOfItsSwapStartsNextTimeOnTheRestoredGameWhole) {
    const fs::path restored = root_ / "restored";
    ASSERT_EQ(WaitForExit(Start({"--headless", "--seconds", "30", "--data-dir", restored.string()})), 0);
    FileUtils::persistentDataPath = restored.string();
    const auto restoredRoot = Read<GameData>("GameData");
    ASSERT_NE(restoredRoot, nullptr);
    std::vector<std::string> restoredMonsters;
    for (const std::string& name : FileUtils::GetSaveDirectoryFiles("/Monster/")) {
        restoredMonsters.push_back(fs::path(name).stem().string());
    }
    ASSERT_EQ(restoredMonsters.size(), 9u);
    FileUtils::persistentDataPath = Data().string();
    for (int killAt = 1;; ++killAt) {
        fs::remove_all(Data());
        ASSERT_EQ(RunFor30Seconds(), 0);
        fs::create_directory(Data() / SaveSwap::StagingFolder);
        for (const std::string_view folder : SaveSwap::Folders) {
            if (!fs::exists(restored / folder)) {
                continue;
            }
            fs::copy(restored / folder, Data() / SaveSwap::StagingFolder / folder,
                     fs::copy_options::recursive);
        }
        const pid_t swap = fork();
        ASSERT_GE(swap, 0);
        if (swap == 0) {
            SaveSwap::SetStepHook([killAt](int step) {
                if (step == killAt) {
                    raise(SIGKILL);
                }
            });
            _exit(SaveSwap::Run() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(swap, &status, 0), swap);
        const bool killed = WIFSIGNALED(status);

        ASSERT_EQ(RunFor30Seconds(), 0) << "killed after step " << killAt;
        const auto root = Read<GameData>("GameData");
        ASSERT_NE(root, nullptr) << killAt;
        EXPECT_EQ(root->userId, restoredRoot->userId) << killAt;
        EXPECT_EQ(IdsWithCopies("Monster"), restoredMonsters) << killAt;
        for (const std::string_view left :
             {SaveSwap::StagingFolder, SaveSwap::ReplacedFolder, SaveSwap::MarkerFile}) {
            EXPECT_FALSE(fs::exists(Data() / left)) << left << " after step " << killAt;
        }
        if (!killed) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            break;
        }
    }
}

} // namespace
