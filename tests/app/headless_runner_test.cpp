#include "app/headless_runner.h"
#include "tests/support/temp_data_folder.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace app {
namespace {

// Starts the program with the arguments, no shell between.
pid_t StartProgram(const std::vector<std::string>& arguments) {
    std::vector<std::string> all = {CASTLE_CARDS_BINARY};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : all) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    return posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? child : -1;
}

// The exit code, or -1 when the program did not exit by itself.
int WaitForExit(pid_t child) {
    int status = 0;
    if (child <= 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

int RunProgram(const std::vector<std::string>& arguments) {
    return WaitForExit(StartProgram(arguments));
}

class HeadlessRunnerTest : public ::testing::Test {
protected:
    // Its end also undoes the data folder a run installs.
    support::TempDataFolder scratch;
};

TEST_F(HeadlessRunnerTest, TheProgramRuns600FramesOnAFreshDataFolder) {
    const std::filesystem::path data = scratch.Data() / "new" / "data";
    EXPECT_EQ(RunProgram({"--headless", "--frames", "600", "--data-dir", data.string()}), 0);
    EXPECT_TRUE(std::filesystem::is_directory(data));
}

TEST_F(HeadlessRunnerTest, TheProgramExitsWithTwoOnABadCommandLine) {
    EXPECT_EQ(RunProgram({"--headless", "--frames", "600", "--seconds", "1"}), 2);
}

TEST_F(HeadlessRunnerTest, ADataFolderThatCannotBeMadeStopsTheRunWithOne) {
    const std::filesystem::path blocker = scratch.Data() / "file";
    std::ofstream(blocker) << "in the way";
    for (const std::filesystem::path& data : {blocker, blocker / "below"}) {
        Options options;
        options.headless = true;
        options.frames = 1;
        options.dataDirectory = data;
        std::ostringstream errors;
        EXPECT_EQ(RunHeadless(options, errors), 1) << data;
        EXPECT_THAT(errors.str(), ::testing::HasSubstr("cannot make the data folder"));
    }
}

TEST_F(HeadlessRunnerTest, AStopSignalEndsAnUnlimitedRunCleanly) {
    const std::filesystem::path data = scratch.Data() / "data";
    const pid_t child = StartProgram({"--headless", "--data-dir", data.string()});
    ASSERT_GT(child, 0);
    // The data folder appears once the stop signals are routed.
    for (int wait = 0; wait < 2000 && !std::filesystem::exists(data); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(std::filesystem::exists(data));
    kill(child, SIGTERM);
    EXPECT_EQ(WaitForExit(child), 0);
}

} // namespace
} // namespace app
