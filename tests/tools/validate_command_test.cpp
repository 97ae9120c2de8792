/*
 * Runs the built validator as a separate program and checks its exit code and printed lines. The
 * tests expect 0 for a pack that passes, 1 for one with violations and 2 for a folder that does
 * not exist. Running it through RunTool under a memory limit turns a crash into a signal that the
 * tests can see.
 */
#include "tests/support/nested_documents.h"
#include "tests/tools/content_folder.h"
#include "tests/tools/tool_run.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using tools_test::json;
using tools_test::RunTool;
using tools_test::ToolRun;

// Far more than the validator needs for the shipped pack, far less than a hostile one once took.
constexpr std::size_t AddressSpace = std::size_t{2} << 30;

// Only the first limit is given, 2 GiB of address space; guardSeconds keeps its default of 120.
ToolRun Validate(const std::string& folder) {
    return RunTool({CASTLE_CARDS_VALIDATE, folder}, {AddressSpace});
}

TEST(ValidateCommandTest, PassesTheShippedPack) {
    const ToolRun run = Validate(CASTLE_CARDS_CONTENT_DIR);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("content OK: "), std::string::npos) << run.output;
}

TEST(ValidateCommandTest, PrintsEachViolationAndFails) {
    support::TempContentFolder folder;
    // A cost of 11 is one past the upper bound in the expected message.
    folder.WriteRecord(tools_test::MonsterAddress("Goblin"), tools_test::Monster(11));
    const ToolRun run = Validate(folder.Root().string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("Assets/Model/Monster/Goblin.asset.json: cost: must be 1 to 10\n"),
              std::string::npos)
        << run.output;
}

TEST(ValidateCommandTest, RefusesAFolderThatIsNotThere) {
    EXPECT_EQ(Validate("/nonexistent/castle-cards-content").exitCode, 2);
}

json MapOf(double half) {
    json map = json::parse(R"({"components": [{"type": "MapNavigation"}]})");
    // The outline is a square around the origin with sides of twice half, so 1e4 gives corners at
    // -10000 and 10000. The braces become an array of number pairs.
    map["components"][0]["fields"]["outline"] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    return map;
}

// Once a crash in the navigation bake, a stack overflow, an allocation without end or "content OK".
TEST(ValidateCommandTest, AHostilePackUnderAnAddressSpaceLimitIsReportedNeverASignal) {
    support::TempContentFolder folder;
    for (const auto& [name, half] : {std::pair{"Far", 3e8}, {"Huge", 1e4}}) {
        folder.WriteRecord(std::string("Assets/Model/Map/") + name + ".asset",
                           {{"mapData", std::string("Prefabs/Map/") + name}});
        folder.WriteRecord(std::string("Prefabs/Map/") + name, MapOf(half));
    }
    // 20,000 levels stand against the 32 that the expected message allows.
    folder.Write("Prefabs/Parts/Deep", support::NestedTemplateText(20'000));
    // The largest 32-bit int still reads as a number, so it takes the range rule to refuse it.
    folder.WriteRecord(tools_test::MonsterAddress("Horde"), {{"unitCount", 2147483647}});
    std::filesystem::create_directories(folder.Root() / "Sprites");
    // The claimed size would come to 1e16 pixels, though the file itself is tiny.
    std::ofstream(folder.Root() / "Sprites/Wide.svg") << R"(<svg width="1e8" height="1e8"/>)";
    // Expanding b would give only 24 characters; the expected message is about the declaration,
    // not the size.
    std::ofstream(folder.Root() / "Sprites/Laughs.svg")
        << R"(<!DOCTYPE svg [<!ENTITY a "haha"><!ENTITY b "&a;&a;&a;&a;&a;&a;">]><svg>&b;</svg>)";
    std::ofstream(folder.Root() / "Sprites/Deep.svg") << support::NestedSvg(100'000);
    folder.Rebuild();

    const ToolRun run = Validate(folder.Root().string());
    // A run killed at the time limit also ends by a signal, so this covers a hang as well as a
    // crash.
    EXPECT_EQ(run.signal, 0) << run.output;
    EXPECT_EQ(run.exitCode, 1) << run.output;
    // Each text is searched for on its own, in no order. The last one shows that an absent scene
    // is still reported next to the damaged files.
    for (const char* line :
         {"Prefabs/Map/Far.json: (root): the navigation cannot be baked: the walkable outline reaches past",
          "Prefabs/Map/Huge.json: (root): the navigation cannot be baked: the walkable outline reaches past",
          "Prefabs/Parts/Deep.json: children[0]", "objects nest deeper than 32 levels",
          "Assets/Model/Monster/Horde.asset.json: unitCount: must be 1 to 10",
          "Sprites/Wide.svg: (file): claims 1e+08 x 1e+08 px",
          "Sprites/Laughs.svg: (file): declares a document type or entities",
          "Sprites/Deep.svg: (file): nests elements deeper than 64 levels",
          "Prefabs/Scene/BattleScene.json: (file): is missing"}) {
        EXPECT_NE(run.output.find(line), std::string::npos) << line;
    }
}

} // namespace
