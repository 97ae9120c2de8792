/*
 * Plays battles to their end, with the scenario simulator on skirmish.json and with the bot on a
 * stage, and checks that results repeat and that loaded assets are let go. Battles reach their
 * assets through a global pointer, which is set before a battle and cleared before the asset
 * system goes away. A record becomes a scenario in FromJson and a battle in Run, and both give the
 * reason for a failure in an error text.
 */
#include "engine/assets.h"
#include "state/models/model.h"
#include "tools/battle/battle_simulator.h"
#include "tools/battle/stage_battle.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

using tools::battle::BattleScenario;
using tools::battle::BattleSimulator;

// The shipped content behind the asset system, as the command runs it.
class BattleSimulatorTest : public ::testing::Test {
protected:
    BattleSimulatorTest() : assets_(CASTLE_CARDS_CONTENT_DIR) {
        // The pool is static and outlives a fixture, so it is emptied before the new asset system
        // is installed; masters from an earlier test must not be found here.
        Model::PooLResourceMasters.clear();
        engine::SetAssets(&assets_);
    }
    ~BattleSimulatorTest() override {
        // The body of a destructor runs before the members are destroyed, so the global pointer is
        // cleared and the pool emptied while assets_ still exists.
        engine::SetAssets(nullptr);
        Model::PooLResourceMasters.clear();
    }

    // Parsed anew on each call, so a test may change its copy freely.
    static nlohmann::json Skirmish() {
        std::ifstream file(std::string(CASTLE_CARDS_TESTS_DIR) + "/tools/battle/skirmish.json");
        return nlohmann::json::parse(file);
    }
    static BattleScenario Scenario(const nlohmann::json& record) {
        std::string error;
        auto scenario = BattleScenario::FromJson(record, error);
        EXPECT_TRUE(scenario.has_value()) << error;
        // A record that cannot be read has already failed the test by now; the empty scenario only
        // lets the helper return.
        return scenario.value_or(BattleScenario{});
    }
    struct Ran {
        tools::battle::BattleOutcome outcome;
        std::string log;
    };
    static Ran RunIt(const nlohmann::json& record) {
        std::ostringstream log;
        std::string error;
        const auto outcome = BattleSimulator(Scenario(record), &log).Run(error);
        EXPECT_TRUE(outcome.has_value()) << error;
        return {outcome.value_or(tools::battle::BattleOutcome{}), log.str()};
    }

    engine::AssetSystem assets_;
};

TEST_F(BattleSimulatorTest, TheSkirmishEndsInTheSameWinOnTheSameFrameWithTheSameStateAndNothingLeftOpen) {
    const Ran first = RunIt(Skirmish());
    EXPECT_EQ(first.outcome.result, "win");
    // The end frame and the state hash are exact, so a change to battle rules, content or the
    // order of updates can move them even when the battle is still won.
    EXPECT_EQ(first.outcome.endFrame, 2732u);
    EXPECT_EQ(first.outcome.stateHash, 0xe8bba4e80526dad2ull);
    EXPECT_EQ(first.outcome.openHandles, 0u);

    const Ran again = RunIt(Skirmish());
    EXPECT_EQ(again.log, first.log);

    nlohmann::json reseeded = Skirmish();
    reseeded["seed"] = 8;
    const Ran other = RunIt(reseeded);
    // The whole log is compared, since two different battles could share a result.
    EXPECT_NE(other.log, first.log);
    EXPECT_EQ(other.outcome.openHandles, 0u);
}

TEST_F(BattleSimulatorTest, TheLogHoldsSummonsAttacksDamageDeathsAndSamplesAsJsonLines) {
    const Ran run = RunIt(Skirmish());
    std::istringstream lines(run.log);
    std::map<std::string, int> kinds;
    for (std::string line; std::getline(lines, line);) {
        // A line that is no JSON throws here and so fails the test.
        const auto event = nlohmann::json::parse(line);
        ++kinds[event.at("event").get<std::string>()];
        EXPECT_TRUE(event.contains("frame"));
    }
    for (const char* kind : {"summon", "attack", "damage", "death", "sample", "end"}) {
        EXPECT_GT(kinds[kind], 0) << kind;
    }
}

TEST_F(BattleSimulatorTest, AScenarioThatCannotBeRunSaysWhy) {
    // Each change is merged into the skirmish: objects merge key by key, while lists are replaced
    // whole. The bad point has one coordinate instead of two, and the concave outline bends
    // inwards at (5, 2).
    const struct {
        const char* name;
        nlohmann::json change;
        const char* expected;
    } cases[] = {
        {"bad point", {{"map", {{"playerCastle", {1}}}}}, "map.playerCastle"},
        {"concave map", {{"map", {{"outline", {{0, 0}, {10, 0}, {5, 2}, {10, 10}, {0, 10}}}}}}, "map:"},
        {"unknown monster", {{"playerDeck", {"NoSuchMonster"}}}, "NoSuchMonster"},
        {"hostile name", {{"playerDeck", {"../../etc/passwd"}}}, "etc/passwd"},
        {"bad side", {{"spawns", {{{"side", "both"}, {"monster", "Goblin"}, {"at", {1, 1}}}}}}, "side"},
        {"a level of -5",
         {{"playerDeck", {{{"monster", "Goblin"}, {"level", -5}}}}},
         "playerDeck[0].level: out of range 1 to 18"},
        {"a level of 2.5",
         {{"playerDeck", {{{"monster", "Goblin"}, {"level", 2.5}}}}},
         "playerDeck[0].level: not a whole number"},
        {"a castle of level 0", {{"enemyCastleLevel", 0}}, "enemyCastleLevel: out of range 1 to 18"},
        {"a map of about 3e8",
         {{"map", {{"outline", {{-3e8, -3e8}, {3e8, -3e8}, {3e8, 3e8}, {-3e8, 3e8}}}}}},
         "map: the walkable outline reaches past 1000 units"},
    };
    for (const auto& c : cases) {
        nlohmann::json record = Skirmish();
        record.merge_patch(c.change);
        std::string error;
        auto scenario = BattleScenario::FromJson(record, error);
        // Some faults show when the record is read, others only when the battle is set up. A
        // scenario that was read must then fail in Run, and in both cases error holds the reason.
        if (scenario) {
            EXPECT_FALSE(BattleSimulator(*scenario, nullptr).Run(error).has_value()) << c.name;
        }
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
    }
}

} // namespace

namespace {

TEST(StageBattleTest, TheRealSceneFightsAStageToItsEndWithTheBotAndEachBattleLetsGoOfWhatItLoaded) {
    engine::AssetSystem assets(CASTLE_CARDS_CONTENT_DIR);
    engine::SetAssets(&assets);
    std::string error;
    const auto player = tools::battle::StagePlayer::At(5);
    EXPECT_EQ(player.monsterLevel, 2);
    const auto outcome = tools::battle::PlayStageBattle(player, 1, error);
    ASSERT_TRUE(outcome.has_value()) << error;
    EXPECT_GT(outcome->seconds, 10.0) << "a castle does not fall at once";
    EXPECT_LE(outcome->seconds, 301.0) << "outside the tutorial the clock ends it";
    // Assets that nothing uses are dropped before the count, so it shows only what is still held.
    assets.UnloadUnused();
    // The stage tables keep the castle masters they link to; the battle itself keeps nothing.
    const std::size_t kept = assets.OpenHandles();
    const auto again = tools::battle::PlayStageBattle(player, 1, error);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->win, outcome->win);
    EXPECT_DOUBLE_EQ(again->seconds, outcome->seconds) << "the same seed plays the same battle";
    assets.UnloadUnused();
    // The count after the second battle must match the first; a handle left open by each battle
    // would raise it.
    EXPECT_EQ(assets.OpenHandles(), kept);
    // The asset system is local to this test, so the global pointer must not outlast it.
    engine::SetAssets(nullptr);
}

} // namespace
