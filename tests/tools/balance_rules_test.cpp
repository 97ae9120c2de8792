/*
 * Runs CheckBalance over small content folders and checks which balance rules fire. Each case
 * writes its records into a temporary folder, BalanceViolationsOf loads them as a ContentPack and
 * collects the violations, and the test picks out its own by file, field or rule text. The folders
 * are far from complete content, so no test expects an empty list.
 */
#include "tests/tools/content_folder.h"
#include "tools/balance_rules.h"
#include "tools/content_pack.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace {

using tools_test::CastleAddress;
using tools_test::json;
using tools_test::MonsterAddress;

// The address WriteClimb writes its stage table to, with .json added; the two must stay in step or
// HasStageRule finds nothing.
const std::string StagesFile = "Resources/CastleDataMaster.json";

Violations BalanceViolationsOf(const support::TempContentFolder& folder) {
    const ContentPack pack(folder.Root());
    Violations out;
    CheckBalance(pack, out);
    return out;
}

// Works on a copy and replaces top-level keys whole: a new "ability" drops all that the old one
// held.
json With(json record, const json& changes) {
    record.update(changes);
    return record;
}

// One castle per stage, each summoning a Goblin at the stage's monster level.
void WriteClimb(support::TempContentFolder& folder, const std::vector<int>& monsterLevels) {
    folder.WriteRecord(MonsterAddress("Goblin"), tools_test::Monster());
    json rows = json::array();
    for (std::size_t stage = 0; stage < monsterLevels.size(); ++stage) {
        json castle = tools_test::Castle(1);
        // Castle level and monster stay the same at each stage, so the climb comes from this level
        // alone.
        castle["monsterGroups"][0]["monsterDatas"][0]["level"] = monsterLevels[stage];
        folder.WriteRecord(CastleAddress(static_cast<int>(stage)), castle);
        rows.push_back({{"level", stage}, {"castleMaster", CastleAddress(static_cast<int>(stage))}});
    }
    folder.WriteRecord("Resources/CastleDataMaster", {{"enemyCastleLevels", rows}});
}

bool HasStageRule(const Violations& violations, const std::string& start) {
    return std::ranges::any_of(violations, [&start](const Violation& violation) {
        return violation.file == StagesFile && violation.rule.starts_with(start);
    });
}

TEST(BalanceRulesTest, TheEnemyClimbsSmoothlyAndBossesStandAboveTheStageBefore) {
    struct Case {
        const char* climb;
        std::vector<int> levels;
        const char* rule;
        bool fires;
    };
    const std::vector<int> even(10, 2);
    // Eleven stages, so that stage 10, a boss stage, is the last. At level 2 throughout, the boss
    // is 0.0 % stronger than stage 9; at level 4 it stands well above it.
    std::vector<int> weakBoss(11, 2);
    std::vector<int> strongBoss = weakBoss;
    strongBoss[10] = 4;
    // Stages count from 0: in {1, 2, 1} the drop is at stage 2, and in {1, 1, 6} the jump is there
    // too. The rule text is matched by its start, so the figures after it stay open.
    for (const Case& c : std::vector<Case>{
             {"level", {1, 1, 1}, "stage", false},
             {"rising a level a stage", {10, 11, 12}, "stage", false},
             {"falling", {1, 2, 1}, "stage 2's enemy strength per summon point moves", true},
             {"jumping", {1, 1, 6}, "stage 2's enemy strength per summon point moves", true},
             {"a boss no stronger", weakBoss, "stage 10 is a boss stage only 0.0 %", true},
             {"a boss well above", strongBoss, "stage 10 is a boss stage", false},
         }) {
        SCOPED_TRACE(c.climb);
        support::TempContentFolder folder;
        WriteClimb(folder, c.levels);
        EXPECT_EQ(HasStageRule(BalanceViolationsOf(folder), c.rule), c.fires);
    }
}

TEST(BalanceRulesTest, ARareCardIsWorthAtLeastTheNormalsOfItsRolePerSummonPoint) {
    // The Ogre costs 4, so 100 hp are 25 per summon point and 400 hp are 100. The Goblin, a
    // walking normal of cost 2, is what it is held against.
    for (const auto& [hp, worthLess] : {std::pair(100, true), std::pair(400, false)}) {
        SCOPED_TRACE(hp);
        support::TempContentFolder folder;
        folder.WriteRecord(MonsterAddress("Goblin"), tools_test::Monster(2));
        // A flier sets no bar for the walkers.
        folder.WriteRecord(MonsterAddress("Bat"),
                           With(tools_test::Monster(1), {{"isFly", true}, {"ability", {{"hp", 20}}}}));
        folder.WriteRecord(
            MonsterAddress("Ogre"),
            With(tools_test::Monster(4),
                 {{"rare", "Rare"}, {"ability", {{"hp", hp}}}, {"growAbility", {{"hp", hp / 2}}}}));
        const auto violations = BalanceViolationsOf(folder);
        const bool cheap = std::ranges::any_of(violations, [](const Violation& violation) {
            return violation.file == tools_test::MonsterFile("Ogre") &&
                   violation.rule.ends_with("against the walking normals per summon point at level 1");
        });
        EXPECT_EQ(cheap, worthLess);
        // No violation may name the Bat's file at all, whatever the rule.
        EXPECT_EQ(std::ranges::count(violations, tools_test::MonsterFile("Bat"), &Violation::file), 0);
    }
}

TEST(BalanceRulesTest, AGoldCardCostsAtMostTwoWinsWhereItsChestOpensAndStaysBounded) {
    struct Case {
        const char* chest;
        int basePrice;
        int baseAddPrice;
        const char* field;
        bool fires;
    };
    // The prices lie on both sides of each limit by 1. Two wins of stage 1 pay 3000, so 3001
    // fails. A baseAddPrice of 1 takes 1400 up to just the 3400 of the last stage, a rise of 2000,
    // so 1401 ends at 3401 and fails.
    for (const Case& c : std::vector<Case>{
             {"within two wins of stage 1 (3000)", 3000, 0, "basePrice", false},
             {"above two wins of stage 1", 3001, 0, "basePrice", true},
             {"rising to two wins of the last stage (3400)", 1400, 1, "baseAddPrice", false},
             {"rising past them", 1401, 1, "baseAddPrice", true},
         }) {
        SCOPED_TRACE(c.chest);
        support::TempContentFolder folder;
        // Stages 0 to 2; the chest opens at stage 1, so its first price and its highest price are
        // held against different stages.
        tools_test::WriteCampaign(folder, 2, [](int) { return 1; });
        folder.WriteRecord("Assets/Model/Chest/Chest1.asset", {{"needAttacks", 1},
                                                               {"basePrice", c.basePrice},
                                                               {"baseAddPrice", c.baseAddPrice},
                                                               {"normalRate", 100},
                                                               {"rareRate", 0}});
        const auto violations = BalanceViolationsOf(folder);
        EXPECT_EQ(std::ranges::count(violations, std::string(c.field), &Violation::field), c.fires ? 1 : 0);
    }
}

} // namespace
