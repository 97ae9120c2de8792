/*
 * Tests how a castle's daily tasks are drawn, advanced by wins, claimed and saved.
 * CreateDailyEvent replaces the old list and adds tasks until a bound that depends on the stage is
 * reached; tasks with the same kind and target are not kept twice. Queued draws fix the candidate,
 * the reward and the needed wins, and checking that none remain shows where the drawing stopped.
 * Progress looks up the target in the saved game's current deck, so the fixture sets one up before
 * monsters are added.
 */
#include "state/config/settings.h"
#include "state/masters/monster_master.h"
#include "state/models/castle.h"
#include "state/models/daily_event.h"
#include "state/models/deck.h"
#include "state/models/game_data.h"
#include "state/models/monster.h"
#include "state/persist/payload_reader.h"
#include "state/persist/payload_writer.h"
#include "tests/state/models/make_daily_event.h"
#include "tests/support/captured_log.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fresh_run.h"
#include "tests/support/scripted_random.h"
#include "tests/support/temp_content_folder.h"

#include <gtest/gtest.h>

namespace {

using Kind = DailyEvent::Kind;

// A root saved game at stage 0 with one empty current deck; monsters are added by each test.
class DailyEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        deck_ = std::make_shared<Deck>();
        root_->AddDeck(deck_);
        root_->SetCurrentDeck(deck_);
    }
    void TearDown() override { Settings::ShouldSave = true; }

    // Builds the master in memory, so no content file is needed. The wins test relies on
    // AddMonster also putting the monster into the current deck.
    std::shared_ptr<Monster> Own(const std::string& name, Monster::Rare rare, int level = 1) {
        auto master = std::make_shared<MonsterMaster>();
        master->name = name;
        master->rare = rare;
        auto monster = Monster::Create(master);
        monster->SetLevel(level);
        root_->AddMonster(monster, 1);
        return monster;
    }
    void MarkRootClean() {
        // Stays off until TearDown restores it. Saving clears the dirty mark, so a later IsSave
        // comes from the step under test.
        Settings::ShouldSave = false;
        ASSERT_TRUE(root_->Save(nullptr));
    }

    support::FakeClock clock_;
    support::CapturedLog log_;
    std::shared_ptr<GameData> root_ = std::make_shared<GameData>();
    std::shared_ptr<Deck> deck_;
    support::FreshRun run_;
};

TEST_F(DailyEventTest, AnOwnerOfOneMonsterGetsOneTaskOnceDuplicatesHaveCounted) {
    Own("Goblin", Monster::Rare::Normal);
    support::ScriptedRandom random;
    // Each new task: all owned or the lowest-level ones, the pick, the reward (spread, side), the
    // count (spread, side). A duplicate then counts toward the bound one time in twenty.
    random.Queue({10, 0, 2, 10, 0, 80});
    // Goblin again, so the task is dropped and a seventh draw decides whether it counts: 4 and 0
    // do, 5 does not. One task and two counted duplicates reach the bound of 3, which ends the
    // loop.
    random.Queue({10, 0, 0, 0, 0, 0, /*duplicate counts*/ 4});
    random.Queue({60, 0, 1, 0, 2, 0, /*duplicate does not count*/ 5});
    random.Queue({60, 0, 0, 0, 0, 0, /*duplicate counts*/ 0});
    MarkRootClean();
    root_->castle.CreateDailyEvent();

    ASSERT_TRUE(root_->castle.dailyEvents.has_value());
    const auto& events = *root_->castle.dailyEvents;
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].targetAssetsName, "Goblin");
    EXPECT_EQ(events[0].reward, 3) << "castle level 1 scattered by +2";
    EXPECT_EQ(events[0].targetCount, 5);
    EXPECT_EQ(events[0].progess, 0);
    EXPECT_FALSE(events[0].IsClear());
    EXPECT_TRUE(root_->IsSave());
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST_F(DailyEventTest, WithoutMonstersOneTaskWithoutTargetCountsAsClaimed) {
    support::ScriptedRandom random;
    // With nobody to pick, a task takes its first draw and stops there. The second and third are
    // duplicates of the first, and draws 2 and 1 count both toward the bound of 3.
    random.Queue({30});
    random.Queue({70, 2});
    random.Queue({30, 1});
    root_->castle.CreateDailyEvent();
    ASSERT_EQ(root_->castle.dailyEvents->size(), 1u);
    const DailyEvent& event = root_->castle.dailyEvents->front();
    EXPECT_FALSE(event.targetAssetsName.has_value());
    EXPECT_EQ(event.reward, 0);
    EXPECT_TRUE(event.IsDone());
    EXPECT_FALSE(event.IsClear());
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST_F(DailyEventTest, AtStageZeroAtMostThreeTasksWithDistinctTargets) {
    for (const char* name : {"Goblin", "Imp", "Orc", "Slime", "Bat"}) {
        Own(name, Monster::Rare::Normal);
    }
    // Left over from before with 5 of 5 wins; the progress check in the loop shows that it does
    // not survive.
    root_->castle.dailyEvents = std::vector<DailyEvent>{MakeDailyEvent("Goblin", 5, 5, 2)};
    engine::DefaultRandom random;
    engine::SetRandom(&random);
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        random.Seed(seed);
        root_->castle.CreateDailyEvent();
        const auto& events = *root_->castle.dailyEvents;
        // The list can be shorter than the bound of 3, since duplicates may use up places.
        EXPECT_GE(events.size(), 1u);
        EXPECT_LE(events.size(), 3u);
        for (std::size_t i = 0; i < events.size(); ++i) {
            // The needed wins are 5 scattered by up to 2.
            EXPECT_GE(events[i].targetCount, 3);
            EXPECT_LE(events[i].targetCount, 7);
            EXPECT_EQ(events[i].progess, 0) << "yesterday's tasks are replaced, claimed or not";
            for (std::size_t j = i + 1; j < events.size(); ++j) {
                EXPECT_FALSE(events[i].IsEqual(events[j]));
            }
        }
    }
    // The generator is a local variable, so the global pointer to it must be taken back before the
    // test ends.
    engine::SetRandom(nullptr);
}

TEST_F(DailyEventTest, TheBoundGrowsWithTheStageAndIsDrawnAnewAtEveryTest) {
    support::TempContentFolder content;
    // The table needs a row for stage 150 before the reward is given, as the stage cannot go past
    // the last row.
    content.Write("Resources/CastleDataMaster", R"({"enemyCastleLevels": [{"level": 150}]})");
    root_->castle.AddReward(150, 0, 0, true);
    ASSERT_EQ(root_->castle.Attacks(), 150);
    for (int i = 0; i < 8; ++i) {
        Own("Monster" + std::to_string(i), Monster::Rare::Normal);
    }
    support::ScriptedRandom random;
    // 150 scattered by up to 8: upward gives 3 + 3 = 6, downward 3 + 2 = 5.
    for (int task = 0; task < 5; ++task) {
        // The first pair is the bound test, 150 unscattered, so 6. The rest makes a task: branch,
        // pick, then reward and count. Picking a different index each time avoids duplicates and
        // their extra draw.
        random.Queue({0, 0}).Queue({0, task, 0, 0, 0, 0});
    }
    // The sixth test draws 149 and gets a bound of 5. Five tasks are present, so the loop stops,
    // although the bound of the earlier tests would have allowed a sixth.
    random.Queue({1, 99});
    root_->castle.CreateDailyEvent();
    EXPECT_EQ(root_->castle.dailyEvents->size(), 5u);
    EXPECT_EQ(random.Draws().front(), (support::ScriptedRandom::Draw{0, 9}));
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST_F(DailyEventTest, TargetsAndRewardsByRarity) {
    Own("Goblin", Monster::Rare::Normal, 3);
    Own("Imp", Monster::Rare::Rare, 1);
    Own("Dragon", Monster::Rare::SuperRare, 1);
    support::ScriptedRandom random;

    // The lowest-level branch leaves the rare Imp alone; at castle level 1 its reward is
    // CreateRandonValue(0) = 0 without a draw, raised to 1.
    random.Queue({50, 0, 0, 99});
    DailyEvent imp(Kind::ChiceMonsterBattle, 1, root_->Monsters());
    EXPECT_EQ(imp.targetAssetsName, "Imp");
    EXPECT_EQ(imp.reward, 1);
    EXPECT_EQ(imp.targetCount, 5);

    // All owned, newest first: the last owned is the super-rare Dragon, always 1 copy.
    const auto owned = root_->Monsters();
    const auto dragonAt =
        std::ranges::find_if(owned, [](const auto& m) { return m->Master()->name == "Dragon"; });
    // Draw 49 still means all owned. The fixed reward takes no draw, even at castle level 18, so
    // the last two are the count: 5 + 2 = 7.
    random.Queue({49, static_cast<int>(dragonAt - owned.begin()), 2, 0});
    DailyEvent dragon(Kind::ChiceMonsterBattle, 18, root_->Monsters());
    EXPECT_EQ(dragon.targetAssetsName, "Dragon");
    EXPECT_EQ(dragon.reward, 1);
    EXPECT_EQ(dragon.targetCount, 7);

    // A normal target at castle level 1: 1 scattered by up to 2, at least 1.
    const auto goblinAt =
        std::ranges::find_if(owned, [](const auto& m) { return m->Master()->name == "Goblin"; });
    // The reward would be 1 - 2 = -1 and is raised to 1; the count is 5 - 2 = 3.
    random.Queue({0, static_cast<int>(goblinAt - owned.begin()), 2, 99, 2, 99});
    DailyEvent goblin(Kind::ChiceMonsterBattle, 1, root_->Monsters());
    EXPECT_EQ(goblin.targetAssetsName, "Goblin");
    EXPECT_EQ(goblin.reward, 1);
    EXPECT_EQ(goblin.targetCount, 3);
    EXPECT_EQ(random.Remaining(), 0u);

    // Nothing is queued at this point, so the constructor has to finish without a draw.
    const DailyEvent unknown(static_cast<Kind>(7), 10, root_->Monsters());
    DailyEvent empty;
    empty.kind = static_cast<Kind>(7);
    EXPECT_EQ(unknown, empty) << "a kind without rules draws nothing and stays empty";
}

TEST_F(DailyEventTest, AMonsterWhoseMasterDidNotLoadIsNoCandidate) {
    Own("Goblin", Monster::Rare::Normal);
    // Added to the list directly, because Own would give the monster a master.
    root_->monsters.push_back(std::make_shared<Monster>());
    // Any owned monster, then the lowest-level ones: either way only the bound one is picked.
    for (const int branch : {0, 50}) {
        support::ScriptedRandom random;
        random.Queue({branch, 0, 2, 99, 2, 99});
        const DailyEvent event(Kind::ChiceMonsterBattle, 1, root_->Monsters());
        EXPECT_EQ(event.targetAssetsName, "Goblin") << "branch draw " << branch;
        // The pick ranges over one candidate although two monsters are owned, so the unbound one
        // is removed before the draw and not afterwards.
        EXPECT_EQ(random.Draws()[1], (support::ScriptedRandom::Draw{0, 1})) << "branch draw " << branch;
    }
}

TEST_F(DailyEventTest, WinsCountWhileTheTargetIsInTheCurrentDeckUntilTheCount) {
    Own("Goblin", Monster::Rare::Normal);
    DailyEvent inDeck = MakeDailyEvent("Goblin", 0, 2, 3);
    DailyEvent notInDeck = MakeDailyEvent("Orc", 0, 2, 3);
    MarkRootClean();
    notInDeck.Progress(*root_);
    EXPECT_EQ(notInDeck.progess, 0);
    EXPECT_FALSE(root_->IsSave());
    // Four wins for a task that needs two: progress stops at the count.
    for (int win = 0; win < 4; ++win) {
        inDeck.Progress(*root_);
    }
    EXPECT_EQ(inDeck.progess, 2) << "a clear task stays clear";
    EXPECT_TRUE(inDeck.IsClear());
    EXPECT_TRUE(root_->IsSave());

    MarkRootClean();
    inDeck.Done(*root_);
    EXPECT_TRUE(inDeck.IsDone());
    EXPECT_FALSE(inDeck.IsClear());
    EXPECT_TRUE(root_->IsSave());
    // After the claim the task is no longer clear, yet a further win must not count.
    inDeck.Progress(*root_);
    EXPECT_EQ(inDeck.progess, 2);

    deck_->RemoveMonster(*root_->Monsters().front());
    // A new task, since the claimed one would stay still for another reason and hide the effect of
    // the deck.
    DailyEvent fresh = MakeDailyEvent("Goblin", 0, 2, 3);
    fresh.Progress(*root_);
    EXPECT_EQ(fresh.progess, 0) << "owned but not in the current deck";
}

TEST_F(DailyEventTest, EqualTasksShareKindAndTarget) {
    // Progress, needed wins and reward differ here and do not matter. This is the comparison by
    // which duplicates are found.
    EXPECT_TRUE(MakeDailyEvent("Goblin", 0, 3, 1).IsEqual(MakeDailyEvent("Goblin", 2, 5, 4)));
    EXPECT_FALSE(MakeDailyEvent("Goblin", 0, 3, 1).IsEqual(MakeDailyEvent("Imp", 0, 3, 1)));
    EXPECT_TRUE(DailyEvent().IsEqual(DailyEvent()));
    DailyEvent other = MakeDailyEvent("Goblin", 0, 3, 1);
    other.kind = static_cast<Kind>(1);
    EXPECT_FALSE(other.IsEqual(MakeDailyEvent("Goblin", 0, 3, 1)));
    EXPECT_TRUE(other.IsClear()) << "another kind needs no wins";
}

TEST_F(DailyEventTest, SavedAndReadBackUnchanged) {
    DailyEvent event = MakeDailyEvent("Goblin", 2, 5, 3);
    // The kind must come back as the same number.
    event.kind = static_cast<Kind>(3);
    const auto bytes = Storage::PayloadWriter::Write("DailyEvent", event);
    EXPECT_EQ(Storage::PayloadReader::Read<DailyEvent>(bytes, "DailyEvent"), event);
}

} // namespace
