/*
 * Checks the battle's rules as plain functions, with no scene or UI. Where a rule draws at random,
 * a scripted source feeds chosen draws when the exact outcome matters, and a seeded one runs many
 * rounds when a property has to hold throughout. The summon order needs state between calls, so
 * Summons() carries the remembered monsters from one pick to the next.
 */
#include "battle/objects/summon_formation.h"
#include "battle/scene/battle_card.h"
#include "battle/scene/battle_clock.h"
#include "battle/scene/battle_help_rule.h"
#include "battle/scene/enemy_summon_rules.h"
#include "engine/random.h"
#include "state/masters/monster_master.h"
#include "state/models/monster.h"
#include "tests/support/captured_log.h"
#include "tests/support/scripted_random.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace {

TEST(BattleClockTest, CountsDownTurnsOrangeForTheLastTwoMinutesAndRunsOut) {
    struct Case {
        float elapsed;
        bool tutorial;
        const char* text;
        bool orange;
        bool timeOut;
    };
    // The clock counts down from 300 seconds and drops fractions: 1/64 elapsed leaves 299.98,
    // shown as 4:59. At 179.9 the text already reads 2:00 but the colour waits for 180, and at
    // 299.99 it reads 0:00 without the time being out.
    for (const Case c : {Case{1.0f / 64, false, "4:59", false, false}, Case{61, false, "3:59", false, false},
                         Case{179.9f, false, "2:00", false, false}, Case{180, false, "2:00", true, false},
                         Case{299.99f, false, "0:00", true, false}, Case{300, false, "0:00", true, true},
                         Case{5000, true, "∞", false, false}}) {
        const battle::ClockFace face = battle::BattleClock::Face(c.elapsed, c.tutorial);
        EXPECT_EQ(face.text, c.text) << c.elapsed;
        EXPECT_EQ(face.doublePhase, c.orange) << c.elapsed;
        EXPECT_EQ(face.timeOut, c.timeOut) << c.elapsed;
    }
}

TEST(BattleCardShadeTest, ShadesUntilThePointsExceedTheCostAndNeverForAFreeCard) {
    EXPECT_EQ(battle::BattleClock::Face(0, false).text, "5:00");
    // The shade is the missing part of the cost: 1 point of 4 leaves 3 / 4 = 0.75. No value at all
    // means no shade.
    EXPECT_FLOAT_EQ(BattleCard::ShadeScale(1, 4).value(), 0.75f);
    EXPECT_FLOAT_EQ(BattleCard::ShadeScale(4, 4).value(), 0.0f) << "equal points still shade, at 0";
    EXPECT_FALSE(BattleCard::ShadeScale(4.1f, 4));
    EXPECT_FALSE(BattleCard::ShadeScale(0, 0)) << "a cost of 0 would divide by zero";
    EXPECT_FALSE(BattleCard::ShadeScale(0, -2));
}

TEST(SummonFormationTest, PlacesTheUnitsOfASummonInTheirRows) {
    engine::DefaultRandom random;
    const engine::Vector2 size{0.6f, 0.9f};
    struct Case {
        int count;
        int index;
        engine::Vector2 offset;
    };
    // Offsets are shares of the unit's size, 0.6 by 0.9: the second of two stands half a width to
    // the right, 0.3, and the first of eight a third of a width left and a whole height up, (-0.2,
    // 0.9).
    for (const Case c : {Case{1, 0, {0, 0}}, Case{2, 1, {0.3f, 0}}, Case{3, 0, {0, 0.45f}},
                         Case{4, 2, {-0.3f, -0.45f}}, Case{5, 1, {-0.4f, 0.45f}}, Case{6, 3, {0, -0.9f}},
                         Case{8, 0, {-0.2f, 0.9f}}, Case{8, 7, {0.4f, -0.45f}}}) {
        const engine::Vector2 offset = battle::FormationOffset(c.count, c.index, size, random);
        EXPECT_NEAR(offset.x, c.offset.x, 1e-5) << c.count << "/" << c.index;
        EXPECT_NEAR(offset.y, c.offset.y, 1e-5) << c.count << "/" << c.index;
    }
    support::ScriptedRandom scripted;
    // Two floats go to each call. The first call takes -0.9 and 1.3, the second 0.2 and -0.1, and
    // they come back unscaled by the size.
    scripted.QueueFloats({-0.9f, 1.3f, 0.2f, -0.1f});
    EXPECT_NEAR(battle::FormationOffset(7, 3, size, scripted).x, -0.9f, 1e-6) << "seven scatter: x first";
    EXPECT_NEAR(battle::FormationOffset(9, 0, size, scripted).y, -0.1f, 1e-6) << "so do more than eight";
}

TEST(BattleHelpRuleTest, TheFirstMatchingRuleWinsAndOnlyOneHelpIsShown) {
    const auto facts = [](std::set<HelpBit> seen, int attacks, bool tutorial, bool boss) {
        battle::BattleHelpFacts f;
        // The set is copied into the function because that is called after this lambda has
        // returned.
        f.seen = [seen](HelpBit bit) { return seen.contains(bit); };
        f.attacks = attacks;
        f.tutorial = tutorial;
        f.boss = boss;
        f.enemyHasMonster = [](std::string_view name) { return name == "Troll" || name == "Bat"; };
        return f;
    };
    const std::set<HelpBit> selected{HelpBit::SelectBattleCard};
    const std::set<HelpBit> basics{HelpBit::SelectBattleCard, HelpBit::AttackCount, HelpBit::Boss};
    EXPECT_EQ(battle::BattleHelpToShow(facts({}, 1, true, true)), HelpBit::SelectBattleCard);
    EXPECT_EQ(battle::BattleHelpToShow(facts(selected, 2, true, false)), HelpBit::Goblin);
    EXPECT_EQ(battle::BattleHelpToShow(facts(selected, 5, true, false)), HelpBit::Troll)
        << "no attack-count help in the tutorial";
    EXPECT_EQ(battle::BattleHelpToShow(facts(selected, 5, false, true)), HelpBit::AttackCount);
    EXPECT_EQ(
        battle::BattleHelpToShow(facts({HelpBit::SelectBattleCard, HelpBit::AttackCount}, 20, false, true)),
        HelpBit::Boss);
    EXPECT_EQ(battle::BattleHelpToShow(facts(basics, 20, false, true)), HelpBit::Troll)
        << "Troll comes before Bat";
    // Goblin is still unseen here, yet nothing is shown: being unseen is not enough, the help's
    // own rule must match the battle too.
    auto all = basics;
    all.insert({HelpBit::Troll, HelpBit::Bat});
    EXPECT_EQ(battle::BattleHelpToShow(facts(all, 20, false, true)), std::nullopt);
}

std::vector<std::shared_ptr<Monster>> Deck(int size) {
    std::vector<std::shared_ptr<Monster>> deck;
    for (int i = 0; i < size; ++i) {
        auto master = std::make_shared<MonsterMaster>();
        master->name = "M" + std::to_string(i);
        deck.push_back(Monster::Create(master));
    }
    return deck;
}

// Summons in turn as the enemy does: the next monster picked, remembered, the next picked.
std::vector<std::shared_ptr<Monster>> Summons(const std::vector<std::shared_ptr<Monster>>& deck, int count) {
    std::vector<std::shared_ptr<Monster>> remembered;
    std::vector<std::shared_ptr<Monster>> order;
    std::shared_ptr<Monster> next;
    for (int i = 0; i < count; ++i) {
        // True on the first round, when nothing is remembered yet; later picks are made at the end
        // of the round before.
        if (next == nullptr) {
            next = battle::RankSummonOrder::PickNext(deck, {});
        }
        order.push_back(next);
        battle::RankSummonOrder::Remember(remembered, next);
        next = battle::RankSummonOrder::PickNext(deck, remembered);
    }
    return order;
}

TEST(RankSummonOrderTest, NoMonsterComesTwiceWithinFiveSummonsOfAFullDeck) {
    engine::GetRandom().Seed(3);
    // Five is the tightest deck: five different monsters in every window leave one choice per
    // summon, so the opening order repeats as a cycle. Eight leaves room to vary.
    for (int size : {5, 8}) {
        const auto order = Summons(Deck(size), 60);
        for (std::size_t i = 0; i + 5 <= order.size(); ++i) {
            const std::set<Monster*> window{order[i].get(), order[i + 1].get(), order[i + 2].get(),
                                            order[i + 3].get(), order[i + 4].get()};
            EXPECT_EQ(window.size(), 5u) << "deck of " << size << " at summon " << i;
        }
    }
}

TEST(RankSummonOrderTest, AThreeMonsterDeckOpensWithAllThreeThenDrawsFromTheWholeDeck) {
    engine::GetRandom().Seed(5);
    const auto deck = Deck(3);
    const auto order = Summons(deck, 40);
    EXPECT_EQ((std::set<Monster*>{order[0].get(), order[1].get(), order[2].get()}).size(), 3u);
    bool repeated = false;
    // The first three are settled above, so neighbours are compared from the fourth summon on; one
    // repeat among the 36 pairs is enough.
    for (std::size_t i = 3; i + 1 < order.size(); ++i) {
        repeated = repeated || order[i] == order[i + 1];
    }
    EXPECT_TRUE(repeated) << "with every monster remembered, any may come next";
}

TEST(EnemySummonPositionTest, WholeNumberOffsetsFromMinusFiveToFourWithinTheRange) {
    {
        // The position function takes no random source, so the scripted one stands in for the
        // shared one while it lives; the block ends it before the seeded draws below.
        support::ScriptedRandom scripted;
        // (-5, -5) lies 7.07 away and is drawn again; (4, -3) lies at 5 and is kept.
        scripted.Queue({-5, -5, 4, -3});
        const engine::Vector2 at = battle::EnemySummonPosition({2, 10}, 5);
        EXPECT_FLOAT_EQ(at.x, 6);
        EXPECT_FLOAT_EQ(at.y, 7);
        ASSERT_EQ(scripted.Draws().size(), 4u);
        // The upper bound is exclusive: a draw from -5 to 5 gives at most 4.
        EXPECT_EQ(scripted.Draws()[0], (support::ScriptedRandom::Draw{-5, 5}));
    }

    engine::GetRandom().Seed(11);
    for (int i = 0; i < 200; ++i) {
        const engine::Vector2 p = battle::EnemySummonPosition({0.5f, 9.5f}, 5);
        EXPECT_LE(std::hypot(p.x - 0.5f, p.y - 9.5f), 5.0f + 1e-5f);
        EXPECT_FLOAT_EQ(p.x - 0.5f, std::round(p.x - 0.5f));
        EXPECT_LE(p.y - 9.5f, 4.0f);
    }
}

TEST(SanitizeOpponentTest, APostedDeckIsClampedCutToEightAndRidOfNamesThatAreNoMonster) {
    support::CapturedLog log;
    battle::Opponent posted;
    posted.castleLevel = 2'000'000'000;
    posted.deck = {{"Goblin", -4}, {"../Goblin", 3}, {"Wolf", 99}, {"Ghost", 2}, {"Goblin", 18}};
    for (int i = 0; i < 8; ++i) {
        posted.deck.push_back({"Slime", 1});
    }
    // The lookup refuses Ghost alone, so ../Goblin has to be dropped for the form of its name.
    const auto exists = [](std::string_view name) { return name != "Ghost"; };
    // Thirteen entries are posted. Two go because of their names and the remaining eleven are cut
    // to eight; cutting first would leave six. The second Goblin stays, as duplicates are allowed,
    // and levels are clamped to 1 to 18.
    const battle::Opponent kept = battle::SanitizeOpponent(posted, exists);
    EXPECT_EQ(kept.castleLevel, 18);
    ASSERT_EQ(kept.deck.size(), 8u);
    EXPECT_EQ(kept.deck[0].monsterName, "Goblin");
    EXPECT_EQ(kept.deck[0].level, 1);
    EXPECT_EQ(kept.deck[1].monsterName, "Wolf");
    EXPECT_EQ(kept.deck[1].level, 18);
    EXPECT_EQ(kept.deck[2].monsterName, "Goblin");
    EXPECT_EQ(kept.deck[7].monsterName, "Slime");
}

} // namespace
