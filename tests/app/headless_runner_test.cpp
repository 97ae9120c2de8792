#include "app/headless_runner.h"
#include "engine/atomic_file.h"
#include "tests/support/temp_data_folder.h"

#include <SDL_image.h>
#include <chrono>
#include <csignal>
#include <fcntl.h>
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

// This process's environment without the display variables: a machine with no display.
std::vector<std::string> WithoutDisplay() {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        if (!text.starts_with("DISPLAY=") && !text.starts_with("WAYLAND_DISPLAY=")) {
            environment.push_back(text);
        }
    }
    return environment;
}

// Starts the program with the arguments, no shell between; its output and errors go to the file
// when one is given.
pid_t StartProgram(const std::vector<std::string>& arguments, std::vector<std::string> environment = {},
                   const std::filesystem::path& output = {}, const std::filesystem::path& folder = {}) {
    std::vector<std::string> all = {CASTLE_CARDS_BINARY};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : all) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!folder.empty()) {
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    }
    if (!output.empty()) {
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    }
    pid_t child = 0;
    const int started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(),
                                    environment.empty() ? environ : envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return started == 0 ? child : -1;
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
        std::ostringstream output;
        std::ostringstream errors;
        EXPECT_EQ(RunHeadless(options, output, errors), 1) << data;
        EXPECT_THAT(errors.str(), ::testing::HasSubstr("cannot make the data folder"));
    }
}

TEST_F(HeadlessRunnerTest, FrameStatsReportTheFramesAndTheFirstSceneAtTheEnd) {
    Options options;
    options.headless = true;
    options.frames = 64;
    options.frameStats = true;
    options.dataDirectory = scratch.Data() / "data";
    std::ostringstream output;
    std::ostringstream errors;
    ASSERT_EQ(RunHeadless(options, output, errors), 0) << errors.str();
    EXPECT_THAT(output.str(), ::testing::MatchesRegex("frames: 64, p50 [0-9.]+ ms, p99 [0-9.]+ ms, worst "
                                                      "[0-9.]+ ms \\(frame [0-9]+, SplashScene\\)\n"
                                                      "scene change to SplashScene: slowest frame [0-9.]+ ms "
                                                      "\\(frame [1-5]\\)\n"));
}

// Such a run once exited 0 as if the player's choices had been kept.
TEST_F(HeadlessRunnerTest, ARunWhosePreferencesCouldNotBeSavedExitsWithOne) {
    const std::filesystem::path data = scratch.Data() / "game";
    // A folder holds the name this process writes the preferences through first: only their write
    // fails, the game's own files are saved.
    std::filesystem::create_directories(engine::TemporaryPathFor(data / "preferences.json") / "in-the-way");
    Options options;
    options.headless = true;
    options.frames = 60;
    options.dataDirectory = data;
    std::ostringstream output;
    std::ostringstream errors;
    EXPECT_EQ(RunHeadless(options, output, errors), 1);
    EXPECT_THAT(errors.str(), ::testing::HasSubstr("could not be saved"));
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(HeadlessRunnerTest, AScriptTakesAScreenshotOnAMachineWithNoDisplay) {
    const std::filesystem::path script = scratch.Data() / "steps.txt";
    const std::filesystem::path shot = scratch.Data() / "shots" / "splash.png";
    std::ofstream(script) << "wait 3 frames\nexpect scene SplashScene\nscreenshot " << shot << "\n";
    const std::filesystem::path output = scratch.Data() / "output.txt";
    const pid_t child = StartProgram({"--headless", "--script", script.string(), "--size", "360x640",
                                      "--data-dir", (scratch.Data() / "data").string()},
                                     WithoutDisplay(), output);
    ASSERT_EQ(WaitForExit(child), 0) << ReadAll(output);

    SDL_Surface* picture = IMG_Load(shot.c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, 360);
    EXPECT_EQ(picture->h, 640);
    SDL_FreeSurface(picture);
}

// The pixels of a PNG file as RGBA bytes; empty when it cannot be read.
std::vector<std::uint8_t> PixelsOf(const std::filesystem::path& file) {
    SDL_Surface* read = IMG_Load(file.c_str());
    SDL_Surface* pixels =
        read != nullptr ? SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    std::vector<std::uint8_t> bytes;
    if (pixels != nullptr) {
        const auto* begin = static_cast<const std::uint8_t*>(pixels->pixels);
        bytes.assign(begin, begin + static_cast<std::ptrdiff_t>(pixels->pitch) * pixels->h);
    }
    SDL_FreeSurface(pixels);
    SDL_FreeSurface(read);
    return bytes;
}

TEST_F(HeadlessRunnerTest, TheWindowedGameRunsTheSameScriptToTheSamePicture) {
    const std::filesystem::path script = scratch.Data() / "steps.txt";
    std::ofstream(script) << "wait 20 frames\nexpect scene SplashScene\nscreenshot shot.png\n";
    const std::filesystem::path output = scratch.Data() / "output.txt";
    const std::filesystem::path headless = scratch.Data() / "headless";
    const std::filesystem::path windowed = scratch.Data() / "windowed";
    // Relative screenshot paths are taken from the folder the program runs in.
    std::filesystem::create_directories(headless);
    std::filesystem::create_directories(windowed);
    const std::vector<std::string> common = {"--script", script.string(), "--size", "360x640"};
    std::vector<std::string> arguments = common;
    arguments.insert(arguments.end(), {"--headless", "--data-dir", (headless / "data").string()});
    ASSERT_EQ(WaitForExit(StartProgram(arguments, WithoutDisplay(), output, headless)), 0) << ReadAll(output);
    // SDL's dummy video driver: a window with no display.
    std::vector<std::string> dummy = WithoutDisplay();
    dummy.push_back("SDL_VIDEODRIVER=dummy");
    arguments = common;
    arguments.insert(arguments.end(), {"--data-dir", (windowed / "data").string()});
    ASSERT_EQ(WaitForExit(StartProgram(arguments, dummy, output, windowed)), 0) << ReadAll(output);

    const std::vector<std::uint8_t> fromHeadless = PixelsOf(headless / "shot.png");
    ASSERT_EQ(fromHeadless.size(), 360u * 640u * 4u);
    EXPECT_TRUE(fromHeadless == PixelsOf(windowed / "shot.png"));
}

TEST_F(HeadlessRunnerTest, AFailedExpectationExitsWithOneNamingTheStepAndABadScriptWithTwo) {
    const std::filesystem::path script = scratch.Data() / "steps.txt";
    const std::filesystem::path output = scratch.Data() / "output.txt";
    const std::string data = (scratch.Data() / "data").string();
    std::ofstream(script) << "# on the splash\nwait 1 frames\nexpect scene MainScene\nwait 1000 s\n";
    EXPECT_EQ(WaitForExit(StartProgram({"--headless", "--script", script.string(), "--data-dir", data},
                                       WithoutDisplay(), output)),
              1);
    EXPECT_THAT(ReadAll(output),
                ::testing::HasSubstr(script.string() + ":3: expect scene MainScene: expected the scene "
                                                       "\"MainScene\", found \"SplashScene\""));

    std::ofstream(script) << "wait 1 frames\nfly away\n";
    EXPECT_EQ(WaitForExit(StartProgram({"--headless", "--script", script.string(), "--data-dir", data},
                                       WithoutDisplay(), output)),
              2);
    EXPECT_THAT(ReadAll(output), ::testing::HasSubstr(script.string() + ":2: unknown step \"fly\""));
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
