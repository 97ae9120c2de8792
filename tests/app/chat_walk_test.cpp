/*
 * Plays a chat script in a separate game process and compares the saved game read before and after
 * it. The fixture prepares a temporary folder with settings and save data, then points both
 * processes at it: the game through its environment and arguments, the test through its own global
 * paths. The results come back through the files on disk and the exit code.
 */
#include "engine/date_time.h"
#include "platform/app_paths.h"
#include "platform/settings_file.h"
#include "state/models/game_data.h"
#include "state/persist/file_utils.h"
#include "state/persist/storage_manager.h"
#include "tests/app/game_process.h"
#include "tests/support/fresh_run.h"
#include "tests/support/time_server.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Seconds from the time servers' epoch (1900) to the Unix one.
constexpr std::uint32_t UnixEpochInNtpSeconds = 2'208'988'800u;

// The shipped game on a copy of a saved game whose tavern stands, in Japanese, with a time server on
// loopback that tells this machine's time (the embedded backend takes posts dated near its own clock).
// It keeps to real time, so the backend and the time server answer within the script's waits.
class ChatWalkTest : public ::testing::Test {
protected:
    // The random suffix keeps runs at the same time out of each other's folders.
    ChatWalkTest()
        : root_(fs::temp_directory_path() / ("castle-cards-chat-" + std::to_string(std::random_device{}()))) {
        const auto now = std::chrono::duration_cast<std::chrono::seconds>(
            std::chrono::system_clock::now().time_since_epoch());
        support::TimeServer::Reply reply;
        // Moves the Unix time to the 1900 epoch: 1'700'000'000 becomes 3'908'988'800, which still
        // fits 32 bits.
        reply.transmit.seconds = static_cast<std::uint32_t>(now.count()) + UnixEpochInNtpSeconds;
        timeServer_.SetReply(reply);
        fs::create_directories(root_ / "config" / "castle-cards");
        // The folder must exist already, as a file stream does not create it. The temporary stream
        // closes at the end of the statement, so the file is complete before it is reloaded.
        std::ofstream(root_ / "config" / "castle-cards" / "settings.json")
            << R"({"timeServers": [")" << timeServer_.Address() << R"("]})";
        fs::copy(CASTLE_CARDS_CHAT_GAME_DIR, Data(), fs::copy_options::recursive);
        // Written after the copy, so that it replaces any preferences that came with the saved
        // game.
        std::ofstream(Data() / "preferences.json") << R"({"CurrentLang": {"string": "Japanese"}})";
        // For this process only, so that ReadGame looks into the copy. The reload must follow the
        // change of directory.
        platform::SetConfigDirectory(root_ / "config" / "castle-cards");
        platform::SettingsFile::Reload();
        FileUtils::persistentDataPath = Data().string();
    }
    ~ChatWalkTest() override {
        platform::SetConfigDirectory({});
        platform::SettingsFile::Reload();
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    fs::path Data() const { return root_ / "data"; }
    fs::path Report() const { return root_ / "report.log"; }

    int RunScript(const std::string& script) const {
        // Inherited values are removed first, so the developer's own content or configuration
        // folder cannot reach the game and XDG_CONFIG_HOME is set just once.
        std::vector<std::string> environment =
            app_tests::EnvironmentWithout({"CASTLE_CARDS_CONTENT", "XDG_CONFIG_HOME"});
        environment.push_back("XDG_CONFIG_HOME=" + (root_ / "config").string());
        return app_tests::WaitForExit(app_tests::StartGame(
            {"--headless", "--real-time", "--seed", "5", "--script",
             std::string(CASTLE_CARDS_HOME_SCRIPTS) + "/" + script, "--data-dir", Data().string()},
            environment, Report()));
    }
    // Reads from the current persistentDataPath. The model passed to Load supplies the type and
    // file name; a missing result or one of another type gives null.
    static std::unique_ptr<GameData> ReadGame() {
        Storage::StorageManager storage;
        GameData model;
        model.SetFileName(std::string(GameData::FileId));
        std::unique_ptr<Storage::ISerializer> read = storage.Load(&model);
        if (dynamic_cast<GameData*>(read.get()) == nullptr) {
            return nullptr;
        }
        // Ownership moves only after the type check; until then the first pointer still frees the
        // object.
        return std::unique_ptr<GameData>(static_cast<GameData*>(read.release()));
    }
    std::string ReportText() const {
        std::ifstream in(Report());
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path root_;
    // Members are built before the constructor's body, which needs the server's address, and
    // outlive the destructor's body.
    support::TimeServer timeServer_;
    support::FreshRun run_;
};

TEST_F(ChatWalkTest, TheMainScreenOpensTheChatWhichNamesPostsPacesAndCopies) {
    // Must be read before the script runs, as the game saves into the same folder.
    const std::unique_ptr<GameData> before = ReadGame();
    ASSERT_NE(before, nullptr);
    ASSERT_EQ(RunScript("chat.txt"), 0) << ReportText();

    const std::unique_ptr<GameData> after = ReadGame();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->castle.name, "Ana") << "the chat's name is the castle's, saved";
    // Both times are compared in UTC, and an unchanged one fails.
    EXPECT_GT(engine::ToUtc(after->chatLastReadTime).ticks, engine::ToUtc(before->chatLastReadTime).ticks)
        << "the newest post seen is kept for the main screen's badge";
}

} // namespace
