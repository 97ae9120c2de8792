/*
 * Starts the battle tool as a separate process with bad options, files and content, and checks how
 * it ends. Each case holds its arguments, the exit code and a piece of the output to look for.
 * Code 2 stands for a fault in the arguments and comes with the usage line; code 1 stands for a
 * fault met later. The temporary content folder also holds the scenario files and the FIFO.
 */
#include "tests/tools/content_folder.h"
#include "tests/tools/tool_run.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using tools_test::json;
using tools_test::RunTool;
using tools_test::ToolRun;

// 2 GiB. The shift is done in std::size_t, because 2 << 30 does not fit a 32-bit int.
constexpr std::size_t AddressSpace = std::size_t{2} << 30;

std::string Skirmish() {
    return std::string(CASTLE_CARDS_TESTS_DIR) + "/tools/battle/skirmish.json";
}

// A scenario file of the skirmish with the changes applied.
std::string WriteScenario(const std::filesystem::path& folder, const std::string& name, const json& changes) {
    json scenario = json::parse(std::ifstream(Skirmish()));
    scenario.merge_patch(changes);
    const std::filesystem::path file = folder / name;
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // tool opens it.
    std::ofstream(file) << scenario.dump();
    return file.string();
}

// A square of side 2 * half around the origin: 1e4 gives 20,000 x 20,000.
json Outline(double half) {
    return {{"map", {{"outline", {{-half, -half}, {half, -half}, {half, half}, {-half, half}}}}}};
}

// The tool once aborted, blocked, crashed or accepted these without a word; each now ends with its
// status and a line that says why, under an address-space limit and never by a signal.
TEST(BattleCommandTest, BadOptionsFilesAndContentEndWithAStatusAndAClearMessage) {
    support::TempContentFolder content;
    // The largest 32-bit int. Only the last case passes this folder as --content, so the others do
    // not meet this Goblin.
    content.WriteRecord(tools_test::MonsterAddress("Goblin"), {{"unitCount", 2147483647}});
    const std::filesystem::path root = content.Root();
    const std::string fifo = (root / "scenario.fifo").string();
    // Opening a FIFO that has no writer blocks a reader, so the tool has to look at the kind of
    // file before it reads.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        int exitCode;
        std::string says;
    };
    const std::string stages = "--stages needs stages from 0 to 999 separated by commas, not ";
    // Building this table already writes the scenario files, so the folder must exist by now.
    // /dev/full can be opened but fails each write, as a full disk does.
    const Case cases[] = {
        {"stages that are no numbers", {"--stages", "abc"}, 2, stages + "\"abc\""},
        {"stage 100000", {"--stages", "100000"}, 2, stages + "\"100000\""},
        {"stage -1", {"--stages", "-1"}, 2, stages + "\"-1\""},
        {"a stage past the content's last",
         {"--stages", "500"},
         2,
         "stage 500 is past the content's last stage, 80"},
        {"no seeds",
         {"--stages", "1", "--seeds", "0"},
         2,
         "--seeds needs a whole number from 1 to 10000, not \"0\""},
        {"a scenario that is a folder", {root.string()}, 2, "is not a regular file"},
        {"a scenario that is a FIFO", {fifo}, 2, "is not a regular file"},
        {"a log that cannot be written", {Skirmish(), "--log", "/dev/full"}, 1, "cannot write /dev/full"},
        {"a map of about 3e8",
         {WriteScenario(root, "far.json", Outline(3e8))},
         1,
         "map: the walkable outline reaches past 1000 units"},
        {"a map of 20,000 x 20,000",
         {WriteScenario(root, "huge.json", Outline(1e4))},
         1,
         "map: the walkable outline reaches past 1000 units"},
        {"a monster of 2147483647 units",
         {WriteScenario(root, "horde.json", {{"playerDeck", {"Goblin"}}}), "--content", root.string()},
         1,
         "unitCount: must be 1 to 10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> arguments{CASTLE_CARDS_BATTLE};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const ToolRun run = RunTool(arguments, {AddressSpace, 60});
        EXPECT_EQ(run.signal, 0) << run.output;
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        // Compares two truths, so a usage line without code 2 fails just like code 2 without a
        // usage line.
        EXPECT_EQ(run.output.find("usage: ") != std::string::npos, c.exitCode == 2) << run.output;
    }
}

} // namespace
