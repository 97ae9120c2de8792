/*
 * Checks how command lines become options and which exit code and stream a launch ends with.
 * ParseOptions is tested directly for values, while Launch is run with string streams for refused
 * lines, for help and for a missing display. The exit codes tell the endings apart: 0 for help, 1
 * when no window can be opened and 2 for a bad command line. The last test turns parsed options
 * into the number of frames a headless run may take.
 */
#include "app/headless_runner.h"
#include "app/launcher.h"
#include "app/options.h"

#include <cstdlib>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

namespace app {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Each row gives the arguments and the values they must produce. An empty optional means the
// option was not given, and comparing optionals checks that too, so a limit of 0 frames differs
// from no limit. The order of the options does not matter.
TEST(OptionsTest, ReadsGoodCommandLines) {
    struct Case {
        std::vector<std::string> arguments;
        bool headless;
        std::optional<std::int64_t> frames;
        std::optional<double> seconds;
        std::optional<std::string> dataDirectory;
    };
    const Case cases[] = {
        {{}, false, {}, {}, {}},
        {{"--headless"}, true, {}, {}, {}},
        {{"--headless", "--frames", "600"}, true, 600, {}, {}},
        {{"--frames", "0", "--headless"}, true, 0, {}, {}},
        {{"--headless", "--seconds", "2.5", "--data-dir", "/tmp/saves"}, true, {}, 2.5, "/tmp/saves"},
        {{"--data-dir", "relative dir", "--seconds", "10"}, false, {}, 10.0, "relative dir"},
    };
    for (const Case& c : cases) {
        const ParsedOptions parsed = ParseOptions(c.arguments);
        // Stops the test at the first line that is refused, since its options would say nothing
        // useful.
        ASSERT_EQ(parsed.outcome, ParsedOptions::Outcome::Run) << parsed.error;
        EXPECT_EQ(parsed.options.headless, c.headless);
        EXPECT_EQ(parsed.options.frames, c.frames);
        EXPECT_EQ(parsed.options.seconds, c.seconds);
        // Presence is compared first and the text after it, because the option holds a path and
        // the table a string.
        EXPECT_EQ(parsed.options.dataDirectory.has_value(), c.dataDirectory.has_value());
        if (c.dataDirectory) {
            EXPECT_EQ(parsed.options.dataDirectory->string(), *c.dataDirectory);
        }
    }
}

TEST(OptionsTest, ReadsTheScriptTheScreenSizeAndTheSeed) {
    const ParsedOptions parsed = ParseOptions({"--headless", "--script", "steps.txt", "--size", "1280x720"});
    ASSERT_EQ(parsed.outcome, ParsedOptions::Outcome::Run) << parsed.error;
    EXPECT_EQ(parsed.options.script, std::filesystem::path("steps.txt"));
    EXPECT_EQ(parsed.options.size, (ScreenSize{1280, 720}));
    // The largest side that is accepted. The test of bad lines refuses 8193, one more.
    EXPECT_EQ(ParseOptions({"--size", "1x8192"}).options.size, (ScreenSize{1, 8192}));
    // The largest 32-bit unsigned value, 2^32 - 1. The next number, 4294967296, is among the
    // refused lines.
    EXPECT_EQ(ParseOptions({"--seed", "4294967295"}).options.seed, 4294967295u);
    EXPECT_EQ(ParseOptions({"--seed", "0", "--headless"}).options.seed, 0u);
    // A seed that was not given stays empty, so it can be told from the seed 0 above.
    EXPECT_FALSE(ParseOptions({"--headless"}).options.seed.has_value());
    EXPECT_TRUE(ParseOptions({"--headless", "--real-time", "--script", "a.txt"}).options.realTime);
    EXPECT_FALSE(ParseOptions({"--headless", "--script", "a.txt"}).options.realTime);
}

// The rows cover unknown words, missing or empty values, numbers with trailing text, out of range
// or not finite, options given twice, and limits that exclude each other: frames with seconds, or
// a script with either. The twenty nines do not fit in 64 bits, and 0x100 is a width of zero, not
// a hexadecimal number.
TEST(OptionsTest, BadCommandLinesPrintTheUsageAndExitWithTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {"--window"},
        {"headless"},
        {"--frames=600"},
        {"--headless", "--frames"},
        {"--frames", "ten"},
        {"--frames", "-1"},
        {"--frames", "12x"},
        {"--frames", ""},
        {"--frames", "99999999999999999999"},
        {"--seconds", "-0.5"},
        {"--seconds", "nan"},
        {"--seconds", "inf"},
        {"--seconds", "1e300"},
        {"--data-dir"},
        {"--data-dir", ""},
        {"--frames", "10", "--seconds", "1"},
        {"--frames", "10", "--frames", "20"},
        {"--data-dir", "a", "--data-dir", "b"},
        {"--script"},
        {"--script", ""},
        {"--script", "a.txt", "--script", "b.txt"},
        {"--script", "a.txt", "--frames", "10"},
        {"--seconds", "1", "--script", "a.txt"},
        {"--size", "720"},
        {"--size", "0x100"},
        {"--size", "720x-1"},
        {"--size", "720x1280x3"},
        {"--size", "x1280"},
        {"--size", "8193x100"},
        {"--size", "1x1", "--size", "2x2"},
        {"--seed"},
        {"--seed", "-1"},
        {"--seed", "4294967296"},
        {"--seed", "7e2"},
        {"--seed", "1", "--seed", "2"},
    };
    for (const auto& arguments : cases) {
        std::ostringstream output;
        std::ostringstream errors;
        EXPECT_EQ(Launch(arguments, output, errors), 2) << ::testing::PrintToString(arguments);
        EXPECT_THAT(errors.str(), StartsWith("castle-cards: "));
        EXPECT_THAT(errors.str(), HasSubstr(Usage()));
        EXPECT_EQ(output.str(), "");
    }
}

TEST(OptionsTest, HelpPrintsTheUsageAndExitsWithZero) {
    std::ostringstream output;
    std::ostringstream errors;
    // Help wins over the unknown option after it, which alone would end with 2.
    EXPECT_EQ(Launch({"--headless", "--help", "--bogus"}, output, errors), 0);
    EXPECT_EQ(output.str(), Usage());
    EXPECT_EQ(errors.str(), "");
}

// With these variables gone SDL has no display to connect to and no driver named by the
// environment. They stay unset for the rest of the test process.
TEST(OptionsTest, WithoutADisplayTheWindowedGameSaysSoAndPointsToHeadless) {
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ::unsetenv("SDL_VIDEODRIVER");
    std::ostringstream output;
    std::ostringstream errors;
    EXPECT_EQ(Launch({}, output, errors), 1);
    EXPECT_THAT(errors.str(), HasSubstr("cannot open a window"));
    EXPECT_THAT(errors.str(), HasSubstr("--headless"));
}

TEST(HeadlessFrameLimitTest, SecondsRoundUpToWholeFrames) {
    const auto limitFor = [](std::vector<std::string> arguments) {
        return HeadlessFrameLimit(ParseOptions(arguments).options);
    };
    EXPECT_EQ(limitFor({"--frames", "600"}), 600);
    // 640 frames for 10 seconds is 64 frames a second. At that rate 0.01 s is 0.64 of a frame and
    // rounds up to 1, while 0 s stays 0. With neither option there is no limit.
    EXPECT_EQ(limitFor({"--seconds", "10"}), 640);
    EXPECT_EQ(limitFor({"--seconds", "0.01"}), 1);
    EXPECT_EQ(limitFor({"--seconds", "0"}), 0);
    EXPECT_EQ(limitFor({"--headless"}), std::nullopt);
}

} // namespace
} // namespace app
