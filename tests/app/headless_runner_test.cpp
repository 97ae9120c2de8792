/*
 * Runs the game without a display, partly by calling RunHeadless in this process and partly by
 * starting the built program, and checks exit codes, messages and pictures. In-process runs give
 * direct access to the output and error streams. Runs of the program cover what needs a real
 * process: the command line, the environment, the working folder and signals. Exit code 0 stands
 * for a clean run, 1 for a run that failed and 2 for a bad command line or script.
 */
#include "app/headless_runner.h"
#include "engine/atomic_file.h"
#include "tests/app/game_process.h"
#include "tests/support/temp_data_folder.h"

#include <SDL_image.h>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

namespace app {
namespace {

using app_tests::StartGame;
using app_tests::WaitForExit;

// This process's environment without the display variables: a machine with no display.
std::vector<std::string> WithoutDisplay() {
    return app_tests::EnvironmentWithout({"DISPLAY", "WAYLAND_DISPLAY"});
}

int RunProgram(const std::vector<std::string>& arguments) {
    // With no environment given, the child inherits this process's own, display variables
    // included. A child that can't start, or that a signal ends, gives -1, which matches none of
    // the expected codes.
    return WaitForExit(StartGame(arguments));
}

class HeadlessRunnerTest : public ::testing::Test {
protected:
    // Its end also undoes the data folder a run installs.
    support::TempDataFolder scratch;
};

TEST_F(HeadlessRunnerTest, TheProgramRuns600FramesOnAFreshDataFolder) {
    // Neither "new" nor "data" exists yet, so the program has to make both levels.
    const std::filesystem::path data = scratch.Data() / "new" / "data";
    EXPECT_EQ(RunProgram({"--headless", "--frames", "600", "--data-dir", data.string()}), 0);
    EXPECT_TRUE(std::filesystem::is_directory(data));
}

TEST_F(HeadlessRunnerTest, TheProgramExitsWithTwoOnABadCommandLine) {
    // Each option is fine alone; giving a frame count and a duration together is what must be
    // refused.
    EXPECT_EQ(RunProgram({"--headless", "--frames", "600", "--seconds", "1"}), 2);
}

TEST_F(HeadlessRunnerTest, ADataFolderThatCannotBeMadeStopsTheRunWithOne) {
    const std::filesystem::path blocker = scratch.Data() / "file";
    std::ofstream(blocker) << "in the way";
    // The first path is itself a regular file, and the second would need that file to be a folder.
    // Both must fail, for different reasons.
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
    // 64 frames are few enough that the run is still on the splash, so the report has exactly one
    // scene change.
    options.frames = 64;
    options.frameStats = true;
    options.dataDirectory = scratch.Data() / "data";
    std::ostringstream output;
    std::ostringstream errors;
    ASSERT_EQ(RunHeadless(options, output, errors), 0) << errors.str();
    // Real times vary from run to run, so only their form is matched. The frame of the scene
    // change is limited to 1 to 5, the load and the four frames after it.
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

// A file that can't be opened gives an empty string, so a missing output shows up as a failed
// match and not as a crash.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(HeadlessRunnerTest, AScriptTakesAScreenshotOnAMachineWithNoDisplay) {
    const std::filesystem::path script = scratch.Data() / "steps.txt";
    const std::filesystem::path shot = scratch.Data() / "shots" / "splash.png";
    // Streaming a path writes it in quotes, as the script's argument. The temporary stream closes
    // at the end of the statement, so the script is complete on disk before the program starts.
    std::ofstream(script) << "wait 3 frames\nexpect scene SplashScene\nscreenshot " << shot << "\n";
    const std::filesystem::path output = scratch.Data() / "output.txt";
    // The output file receives both standard output and errors, so a failed run can show its own
    // messages below.
    const pid_t child = StartGame({"--headless", "--script", script.string(), "--size", "360x640",
                                   "--data-dir", (scratch.Data() / "data").string()},
                                  WithoutDisplay(), output);
    ASSERT_EQ(WaitForExit(child), 0) << ReadAll(output);

    // Loading the file again proves it is a readable picture of the size asked for, which its mere
    // existence would not.
    SDL_Surface* picture = IMG_Load(shot.c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, 360);
    EXPECT_EQ(picture->h, 640);
    SDL_FreeSurface(picture);
}

// The pixels of a PNG file as RGBA bytes; empty when it cannot be read.
std::vector<std::uint8_t> PixelsOf(const std::filesystem::path& file) {
    SDL_Surface* read = IMG_Load(file.c_str());
    // Both pictures are brought to one byte order, so the comparison depends on the pixels and not
    // on the layout the loader chose.
    SDL_Surface* pixels =
        read != nullptr ? SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    std::vector<std::uint8_t> bytes;
    if (pixels != nullptr) {
        const auto* begin = static_cast<const std::uint8_t*>(pixels->pixels);
        // The pitch is the length of a row in bytes and may include padding. At four bytes a pixel
        // a 360 pixel row takes 1440, and the size check in the test below confirms that nothing
        // was added.
        bytes.assign(begin, begin + static_cast<std::ptrdiff_t>(pixels->pitch) * pixels->h);
    }
    // SDL accepts null here, so the failed paths need no branches of their own.
    SDL_FreeSurface(pixels);
    SDL_FreeSurface(read);
    return bytes;
}

TEST_F(HeadlessRunnerTest, TheWindowedGameRunsTheSameScriptToTheSamePicture) {
    const std::filesystem::path script = scratch.Data() / "steps.txt";
    // One relative file name serves both runs; each run's working folder keeps the pictures apart.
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
    // The output file is truncated at each start, so the text shown on failure belongs to the run
    // that failed.
    ASSERT_EQ(WaitForExit(StartGame(arguments, WithoutDisplay(), output, headless)), 0) << ReadAll(output);
    // SDL's dummy video driver: a window with no display.
    std::vector<std::string> dummy = WithoutDisplay();
    dummy.push_back("SDL_VIDEODRIVER=dummy");
    // Starting again from the common part drops --headless, while script and size stay the same
    // for both runs.
    arguments = common;
    arguments.insert(arguments.end(), {"--data-dir", (windowed / "data").string()});
    ASSERT_EQ(WaitForExit(StartGame(arguments, dummy, output, windowed)), 0) << ReadAll(output);

    const std::vector<std::uint8_t> fromHeadless = PixelsOf(headless / "shot.png");
    // 360 x 640 pixels of four bytes are 921600. This must hold first: two unreadable pictures
    // would both be empty and compare as equal.
    ASSERT_EQ(fromHeadless.size(), 360u * 640u * 4u);
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing the pixel bytes.
    EXPECT_TRUE(fromHeadless == PixelsOf(windowed / "shot.png"));
}

// A script's frames otherwise take no real time: another program would have none to answer in.
TEST_F(HeadlessRunnerTest, ARealTimeScriptRunTakesItsGameTimeOnTheWallClock) {
    const std::filesystem::path script = scratch.Data() / "steps.txt";
    std::ofstream(script) << "wait 1.5 s\nexpect scene SplashScene\n";
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(RunProgram({"--headless", "--real-time", "--script", script.string(), "--data-dir",
                          (scratch.Data() / "data").string()}),
              0);
    // Only the lower bound is checked, because starting and closing the program add time of their
    // own. The steady clock is not moved by changes to the system time.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
}

TEST_F(HeadlessRunnerTest, AFailedExpectationExitsWithOneNamingTheStepAndABadScriptWithTwo) {
    const std::filesystem::path script = scratch.Data() / "steps.txt";
    const std::filesystem::path output = scratch.Data() / "output.txt";
    const std::string data = (scratch.Data() / "data").string();
    std::ofstream(script) << "# on the splash\nwait 1 frames\nexpect scene MainScene\nwait 1000 s\n";
    EXPECT_EQ(WaitForExit(StartGame({"--headless", "--script", script.string(), "--data-dir", data},
                                    WithoutDisplay(), output)),
              1);
    // On frame 1 the game is still on the splash, so the message must name both the scene asked
    // for and the one found.
    EXPECT_THAT(ReadAll(output),
                ::testing::HasSubstr(script.string() + ":3: expect scene MainScene: expected the scene "
                                                       "\"MainScene\", found \"SplashScene\""));

    // Opening the file again truncates it, so none of the first script's steps remain.
    std::ofstream(script) << "wait 1 frames\nfly away\n";
    EXPECT_EQ(WaitForExit(StartGame({"--headless", "--script", script.string(), "--data-dir", data},
                                    WithoutDisplay(), output)),
              2);
    EXPECT_THAT(ReadAll(output), ::testing::HasSubstr(script.string() + ":2: unknown step \"fly\""));
}

TEST_F(HeadlessRunnerTest, AStopSignalEndsAnUnlimitedRunCleanly) {
    const std::filesystem::path data = scratch.Data() / "data";
    // With no frame count, duration or script, nothing but a signal is meant to end this run.
    const pid_t child = StartGame({"--headless", "--data-dir", data.string()});
    // This must stop the test when the start failed: kill with -1 would signal every process this
    // user may signal.
    ASSERT_GT(child, 0);
    // The data folder appears once the stop signals are routed.
    for (int wait = 0; wait < 2000 && !std::filesystem::exists(data); ++wait) {
        // Up to 2000 waits of 10 ms give a slow machine 20 seconds, while a quick start goes on
        // almost at once.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(std::filesystem::exists(data));
    // Sent before the program handles it, SIGTERM would simply end the process, and WaitForExit
    // would give -1 instead of 0.
    kill(child, SIGTERM);
    EXPECT_EQ(WaitForExit(child), 0);
}

} // namespace
} // namespace app
