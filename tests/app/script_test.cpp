/*
 * Checks the script parser by itself, with no world or runner: text goes in, and either a list of
 * steps or an error message comes out. The first test reads one long script and compares the steps
 * by index. The other two feed malformed lines and unreadable paths, and expect no script and a
 * message that names the place.
 */
#include "app/script/script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace app {
namespace {

using Kind = ScriptStep::Kind;
using ::testing::HasSubstr;

// The text has 17 lines, of which the comment and the blank line make no step, so 15 steps are
// expected. The indexes below follow the order of the remaining lines.
TEST(ScriptTest, ReadsEveryStepWithItsLineAndText) {
    const std::string text = "# the title screen\n"
                             "\n"
                             "wait 1.5 s\n"
                             "  wait 30 frames   # about half a second\n"
                             "tap Canvas/Start\n"
                             "tap \"Canvas/Start Button\"\n"
                             "tap 640 960.5\n"
                             "drag 100 200 100 800\n"
                             "drag 0 0 10 10 2\n"
                             "key back\n"
                             "type \"ようこそ \\\"castle\\\" \\\\ # not a comment\"\n"
                             "screenshot shots/title.png\n"
                             "expect scene TitleScene\n"
                             "expect active Canvas/Panel\n"
                             "expect inactive Canvas/Dialog\n"
                             "expect text Canvas/Title \"Castle Cards\"\n"
                             "scene BattleScene\n";
    const ParsedScript parsed = ParseScript(text, "title.txt");
    ASSERT_TRUE(parsed.script) << parsed.error;
    const std::vector<ScriptStep>& steps = parsed.script->steps;
    ASSERT_EQ(steps.size(), 15u);
    // The last step is checked first, right after the count that makes index 14 valid.
    EXPECT_EQ(steps[14].kind, Kind::LoadScene);
    EXPECT_EQ(steps[14].argument, "BattleScene");

    EXPECT_EQ(steps[0].kind, Kind::WaitSeconds);
    EXPECT_EQ(steps[0].seconds, 1.5);
    EXPECT_EQ(steps[0].line, 3);
    EXPECT_EQ(steps[1].kind, Kind::WaitFrames);
    EXPECT_EQ(steps[1].frames, 30);
    // The source loses its indent but keeps the trailing comment, so Describe shows the line
    // nearly as it was written.
    EXPECT_EQ(steps[1].source, "wait 30 frames   # about half a second");
    EXPECT_EQ(Describe(*parsed.script, steps[1]), "title.txt:4: wait 30 frames   # about half a second");
    EXPECT_EQ(steps[2].kind, Kind::TapObject);
    EXPECT_EQ(steps[2].argument, "Canvas/Start");
    // Quotes let an argument hold a space. Without them the same path is two arguments and is
    // refused in the test below.
    EXPECT_EQ(steps[3].argument, "Canvas/Start Button");
    EXPECT_EQ(steps[4].kind, Kind::TapPoint);
    EXPECT_EQ(steps[4].from, (engine::Vector2{640, 960.5f}));
    EXPECT_EQ(steps[5].kind, Kind::Drag);
    EXPECT_EQ(steps[5].to, (engine::Vector2{100, 800}));
    // A drag without a fifth number takes a quarter of a second. The next step gives its own time,
    // 2.
    EXPECT_EQ(steps[5].seconds, 0.25);
    EXPECT_EQ(steps[6].seconds, 2);
    EXPECT_EQ(steps[7].kind, Kind::PressKey);
    EXPECT_EQ(steps[7].key, engine::BackKey);
    EXPECT_EQ(steps[8].kind, Kind::TypeText);
    // Inside quotes a backslash escapes a quote or another backslash, and a # does not start a
    // comment.
    EXPECT_EQ(steps[8].argument, "ようこそ \"castle\" \\ # not a comment");
    EXPECT_EQ(steps[9].kind, Kind::Screenshot);
    EXPECT_EQ(steps[9].argument, "shots/title.png");
    EXPECT_EQ(steps[10].kind, Kind::ExpectScene);
    EXPECT_EQ(steps[10].argument, "TitleScene");
    EXPECT_EQ(steps[11].kind, Kind::ExpectActive);
    EXPECT_EQ(steps[12].kind, Kind::ExpectInactive);
    EXPECT_EQ(steps[13].kind, Kind::ExpectText);
    // This kind fills two strings: the object's path in argument and the text to compare in
    // expected.
    EXPECT_EQ(steps[13].argument, "Canvas/Title");
    EXPECT_EQ(steps[13].expected, "Castle Cards");
}

// Each row holds one bad line and the start of its message. The number rows refuse negative, not
// finite, too large and, for frames, fractional values. The quoting rows show that \n is no escape
// in a script: the message names the character after the backslash.
TEST(ScriptTest, AMalformedLineIsNamedByItsNumberAndWhatIsWrong) {
    struct Case {
        std::string line;
        std::string error;
    };
    const Case cases[] = {
        {"jump 3", "unknown step \"jump\""},
        {"wait 3", "wait needs a number and a unit"},
        {"wait -1 s", "wait needs seconds"},
        {"wait nan s", "wait needs seconds"},
        {"wait 1e300 s", "wait needs seconds"},
        {"wait 2.5 frames", "wait needs a whole number of frames"},
        {"wait 3 minutes", "wait counts in s or frames"},
        {"tap", "tap needs an object path"},
        {"tap Canvas/Start Button", "tap needs an object path"},
        {"drag 1 2 3", "drag needs two canvas points"},
        {"drag 1 2 3 4 -1", "drag needs two canvas points"},
        {"key f12", "key needs one of"},
        {"type", "type needs one text"},
        {"type hello world", "type needs one text"},
        {"screenshot", "screenshot needs a file"},
        {"screenshot \"\"", "screenshot needs a file"},
        {"scene", "scene needs a scene's name"},
        {"expect", "expect needs"},
        {"expect scene", "expect needs"},
        {"expect text Canvas/Title", "expect needs"},
        {"expect colour Canvas/Title red", "expect needs"},
        {"type \"not closed", "a quoted argument has no closing \""},
        {"type \"a\\nb\"", "in quotes a \\ comes only before \" or \\, not before \"n\""},
        {"tap \"Canvas\\/Start\"", "in quotes a \\ comes only before \" or \\, not before \"/\""},
        // A line of any length is quoted by a short prefix only.
        {"jump" + std::string(10'000'000, 'x'), "unknown step \"jump" + std::string(36, 'x') + "...\""},
        {"wait " + std::string(10'000'000, '9') + " frames",
         "wait needs a whole number of frames, 0 or more, not \"" + std::string(40, '9') + "...\""},
    };
    for (const Case& c : cases) {
        const ParsedScript parsed = ParseScript("# first\n" + c.line + "\n", "steps.txt");
        EXPECT_FALSE(parsed.script) << c.line.substr(0, 80);
        EXPECT_THAT(parsed.error, HasSubstr("steps.txt:2: " + c.error)) << c.line.substr(0, 80);
        // Keeps the message short even for the rows of ten million characters. They are cut after
        // 40, as in "jump" and 36 x, followed by three dots. The failure output is cut as well, at
        // 80.
        EXPECT_LT(parsed.error.size(), 200u) << c.line.substr(0, 80);
    }
}

TEST(ScriptTest, AFileThatCannotBeReadIsReported) {
    // The first path does not exist. The second is a directory, which may open without an error on
    // some systems but cannot be read as a script.
    for (const std::string path : {"/nonexistent/steps.txt", "/tmp"}) {
        const ParsedScript parsed = ReadScript(path);
        EXPECT_FALSE(parsed.script) << path;
        EXPECT_THAT(parsed.error, HasSubstr("cannot read the script " + path));
    }
}

} // namespace
} // namespace app
