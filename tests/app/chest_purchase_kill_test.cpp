#include "platform/app_paths.h"
#include "platform/settings_file.h"
#include "state/models/game_data.h"
#include "state/models/monster.h"
#include "state/persist/file_utils.h"
#include "state/persist/storage_manager.h"
#include "tests/app/game_process.h"
#include "tests/support/fresh_run.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int StartGold = 1000000;
constexpr int FirstChestPrice = 1500;

// The shipped game on a copy of a saved game at stage 30, killed right after it has bought one
// card from the first chest: the next start must find the price paid and the card granted.
class ChestPurchaseKillTest : public ::testing::Test {
protected:
    ChestPurchaseKillTest()
        : root_(fs::temp_directory_path() /
                ("castle-cards-chest-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(root_ / "config" / "castle-cards");
        fs::copy(CASTLE_CARDS_CHEST_GAME_DIR, Data(), fs::copy_options::recursive);
        platform::SetConfigDirectory(root_ / "config" / "castle-cards");
        platform::SettingsFile::Reload();
        FileUtils::persistentDataPath = Data().string();
    }
    ~ChestPurchaseKillTest() override {
        platform::SetConfigDirectory({});
        platform::SettingsFile::Reload();
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    fs::path Data() const { return root_ / "data"; }

    // The game writes its screenshot after the purchase's frame into the folder given, then waits
    // long enough to be killed there.
    pid_t StartBuying(const fs::path& shots) const {
        std::vector<std::string> environment =
            app_tests::EnvironmentWithout({"CASTLE_CARDS_CONTENT", "XDG_CONFIG_HOME"});
        environment.push_back("XDG_CONFIG_HOME=" + (root_ / "config").string());
        return app_tests::StartGame(
            {"--headless", "--seed", "5", "--script", ScriptPath(), "--data-dir", Data().string()},
            environment, {}, shots);
    }
    static std::string ScriptPath() { return std::string(CASTLE_CARDS_HOME_SCRIPTS) + "/buy_chest.txt"; }

    template <class T> std::shared_ptr<T> Read(const std::string& id) const {
        Storage::StorageManager storage;
        T model;
        model.SetFileName(id);
        return std::dynamic_pointer_cast<T>(std::shared_ptr<Storage::ISerializer>(storage.Load(&model)));
    }
    // Cards held over all monsters: one more for a duplicate or for a new monster.
    int CardsHeld() const {
        int cards = 0;
        for (const std::string& name : FileUtils::GetSaveDirectoryFiles("/Monster/")) {
            const auto monster = Read<Monster>(fs::path(name).stem().string());
            EXPECT_NE(monster, nullptr) << name;
            if (monster != nullptr) {
                cards += monster->level * 1000 + monster->count;
            }
        }
        return cards;
    }

    fs::path root_;
    support::FreshRun run_;
};

TEST_F(ChestPurchaseKillTest, AKillRightAfterThePaymentFindsTheCardGrantedAndThePricePaid) {
    const int cardsBefore = CardsHeld();
    const std::size_t monstersBefore = FileUtils::GetSaveDirectoryFiles("/Monster/").size();
    const fs::path shots = root_ / "shots";
    fs::create_directories(shots);
    const pid_t game = StartBuying(shots);
    ASSERT_GT(game, 0);
    // The screenshot appears whole (it is renamed into place) once the purchase's frame is over.
    int status = 0;
    pid_t ended = 0;
    while (!fs::exists(shots / "after-payment.png") && (ended = waitpid(game, &status, WNOHANG)) == 0) {
        usleep(1000);
    }
    ASSERT_EQ(ended, 0) << "the script ended before its screenshot: " << status;
    kill(game, SIGKILL);
    ASSERT_EQ(waitpid(game, &status, 0), game);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended before it was killed: " << status;

    const auto root = Read<GameData>("GameData");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetGold(), StartGold - FirstChestPrice);
    EXPECT_EQ(root->castle.buyChest1Count, 1);
    const std::size_t monstersAfter = FileUtils::GetSaveDirectoryFiles("/Monster/").size();
    // A new monster is a file more; a duplicate raises an owned monster's cards (or its level).
    EXPECT_TRUE(monstersAfter == monstersBefore + 1 || CardsHeld() > cardsBefore)
        << monstersBefore << " monsters before, " << monstersAfter << " after";
}

} // namespace
