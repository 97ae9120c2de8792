/*
 * Tests the player's castle: its attack counts that recover with time, stage changes and their
 * rewards, experience, chest counters, enemy choice and saving. The fixture writes small stage
 * tables, takes the castle out of the tutorial and returns it to stage 0. Recovery tests feed
 * trusted times to NetworkClock and call UpdateTimes, which does the restamping and the refilling.
 * Reward tests queue the random draws beforehand, so amounts and draw order can be compared
 * exactly. The castle belongs to a saved game, which receives its gold and wood and carries the
 * dirty mark.
 */
#include "state/config/game_settings.h"
#include "state/config/settings.h"
#include "state/masters/castle_data_master.h"
#include "state/masters/castle_master.h"
#include "state/models/castle.h"
#include "state/models/game_data.h"
#include "state/persist/payload_reader.h"
#include "state/persist/payload_writer.h"
#include "state/util/network_clock.h"
#include "tests/state/build_mode.h"
#include "tests/state/models/make_daily_event.h"
#include "tests/state/models/stage_rows.h"
#include "tests/support/captured_log.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fresh_run.h"
#include "tests/support/scripted_random.h"
#include "tests/support/services/recording_notices.h"
#include "tests/support/services/recording_ranking.h"
#include "tests/support/temp_content_folder.h"
#include "tests/support/temp_data_folder.h"

#include <gtest/gtest.h>

namespace {

// A master with nothing but a name, enough for the chest counters, which are chosen by that name.
struct NamedMaster : IResourceMaster {
    explicit NamedMaster(std::string assetName) { name = std::move(assetName); }
    void ReadFields(engine::JsonFields&) override {}
};

// The root saved game's castle, past the tutorial, with stage tables up to stage 20 and a clock.
class CastleTest : public ::testing::Test {
protected:
    static constexpr int LastStage = 20;

    void SetUp() override {
        // Stage 1 ends up with three candidates: its Keep row and the two Tower rows of the second
        // table. The tables must be written before the first AddReward, since stage changes are
        // limited by them.
        const std::string rows = StageRows(LastStage, "Assets/Model/CastleMaster/Keep.asset");
        content_.Write("Resources/CastleDataMaster", R"({"enemyCastleLevels": [)" + rows + R"(],
                  "enemyCastleLevels3": [{"level": 1, "castleMaster": "Assets/Model/CastleMaster/Tower.asset"},
                                         {"level": 1, "castleMaster": "Assets/Model/CastleMaster/Tower.asset"}]})");
        content_.Write("Assets/Model/CastleMaster/Keep.asset", R"({"castleLevel": 3})");
        content_.Write("Assets/Model/CastleMaster/Tower.asset", R"({"castleLevel": 7})");
        // The tutorial lasts until stage 4 has been reached once.
        castle_.AddReward(4, 0, 0, true);
        // Back to stage 0, while the best stage stays at 4. That is why the tutorial remains over.
        castle_.AddReward(-4, 0, 0, true);
        ASSERT_FALSE(root_->IsTutorial());
    }
    // ShouldSave is static and MarkRootClean turns it off, so it would otherwise stay off for the
    // tests that follow.
    void TearDown() override { Settings::ShouldSave = true; }

    // A time-server answer ahead of (or behind) the device clock by `skew` seconds.
    void TrustClock(double skew = 0) {
        // Pairs the answer with the device time at which it came. The device clock itself does not
        // move, so a test can shift trusted time alone.
        NetworkClock::SetNetworkTime(clock_.now.AddSeconds(skew), clock_.now);
    }
    void Advance(double seconds) { clock_.Advance(seconds); }
    // Spends counts down to `left`; the first spend from full restarts the interval at the next tick.
    void SpendTo(int left) {
        // Needs a castle past the tutorial: there a spend succeeds without lowering the count and
        // the loop would not end. A failed ASSERT leaves this helper, not the calling test.
        while (castle_.LimitAttackCount() > left) {
            ASSERT_TRUE(castle_.UseAttackCount());
        }
        castle_.UpdateTimes();
    }
    // Passes the difference to the current stage, which may be negative. The final true marks a
    // skip, so moving about posts nothing to the ranking.
    void GoToStage(int stage) { castle_.AddReward(stage - castle_.Attacks(), 0, 0, true); }
    // Writes nothing: only the dirty mark is of interest.
    void MarkRootClean() {
        Settings::ShouldSave = false;
        // A successful Save clears the mark even though ShouldSave is off.
        ASSERT_TRUE(root_->Save(nullptr));
        ASSERT_FALSE(root_->IsSave());
    }

    support::TempDataFolder folder_;
    support::TempContentFolder content_;
    support::CapturedLog log_;
    support::FakeClock clock_;
    // Made after the clock, so its stamps are the fake clock's.
    std::shared_ptr<GameData> root_ = std::make_shared<GameData>();
    // Refers into root_, so it must be declared after it, and root_ must keep the same object for
    // the whole test.
    Castle& castle_ = root_->castle;
    support::FreshRun run_;
};

TEST(CastleStrengthTest, HitPointsDamageAndExperienceByLevel) {
    struct Row {
        int level, hp, damage, exp;
    };
    // The experience column fits 80 × level × level: 80 × 16 × 16 = 20480 and 80 × 18 × 18 =
    // 25920.
    for (const Row row : {Row{1, 1400, 50, 80}, Row{2, 1521, 54, 320}, Row{16, 5105, 147, 20480},
                          Row{18, 5905, 166, 25920}}) {
        SCOPED_TRACE(row.level);
        EXPECT_EQ(CastleDataMaster::HP(row.level), row.hp);
        EXPECT_EQ(CastleDataMaster::Damage(row.level), row.damage);
        EXPECT_EQ(CastleDataMaster::Exp(row.level), row.exp);
    }
}

TEST(CastleStrengthTest, LevelsFromOtherPlayersAreClampedToTheCastleLevels) {
    // Anything below 1 counts as level 1 and anything above 18 as level 18. The extremes of int
    // show that the limit is applied before arithmetic that could overflow.
    for (const int level : {0, -7, -6000, std::numeric_limits<int>::min()}) {
        EXPECT_EQ(CastleDataMaster::HP(level), 1400) << level;
        EXPECT_EQ(CastleDataMaster::Damage(level), 50) << level;
        EXPECT_EQ(CastleDataMaster::Exp(level), 80) << level;
    }
    for (const int level : {19, 1000, std::numeric_limits<int>::max()}) {
        EXPECT_EQ(CastleDataMaster::HP(level), 5905) << level;
        EXPECT_EQ(CastleDataMaster::Damage(level), 166) << level;
    }
}

TEST_F(CastleTest, ANewCastle) {
    const Castle castle;
    EXPECT_EQ(castle.Level(), 1);
    EXPECT_EQ(castle.LimitAttackCount(), 30);
    EXPECT_EQ(castle.Attacks(), 0);
    EXPECT_EQ(castle.MaxAttacks(), 0);
    EXPECT_EQ(castle.Exp(), 0);
    EXPECT_EQ(castle.GetName(), "Derez");
    EXPECT_FALSE(castle.dailyEvents.has_value());
    EXPECT_EQ(castle.FirstUseAttackCount(), clock_.now);
    EXPECT_EQ(castle.MaxEnemyLevel(), LastStage);
    // No trusted time has been set, yet the result is empty rather than "...": a full castle has
    // no countdown whatever the clock says.
    EXPECT_FALSE(castle.GetRecoveryAttackCountText().has_value()) << "full";
    EXPECT_EQ(castle.GetRecoveryAttackCountInt(), 0);
    castle_.name = "Mio";
    EXPECT_EQ(castle_.GetName(), "Mio");
}

TEST_F(CastleTest, SpendingFromFullRestartsTheIntervalAtTheNextTrustedTick) {
    ASSERT_TRUE(castle_.UseAttackCount());
    EXPECT_TRUE(castle_.IsRecoveryAttackCount());
    // These 5000 s would be worth several counts, but they pass before the interval has a trusted
    // start and are not credited later.
    Advance(5000);
    castle_.UpdateTimes();
    EXPECT_TRUE(castle_.IsRecoveryAttackCount()) << "no trusted time, nothing moves";
    EXPECT_EQ(castle_.GetRecoveryAttackCountText(), "...");
    EXPECT_EQ(castle_.GetRecoveryAttackCountInt(), 0);

    // The answer lies an hour behind the device, so the stamp shows which of the two clocks was
    // used.
    TrustClock(-3600);
    MarkRootClean();
    castle_.UpdateTimes();
    EXPECT_FALSE(castle_.IsRecoveryAttackCount());
    EXPECT_TRUE(root_->IsSave()) << "the restamp is saved";
    EXPECT_EQ(castle_.FirstUseAttackCount(), clock_.now.AddSeconds(-3600)) << "the trusted time, in UTC";
    // 2000 ticks of 0.3 s make 600 s, the length of one interval. The count returns when more than
    // that has passed, hence one more tick below.
    for (int tick = 0; tick < 2000; ++tick) {
        Advance(0.3);
        castle_.UpdateTimes();
    }
    EXPECT_EQ(castle_.LimitAttackCount(), 29) << "exactly 600 s is not enough";
    MarkRootClean();
    Advance(0.3);
    castle_.UpdateTimes();
    EXPECT_EQ(castle_.LimitAttackCount(), 30);
    EXPECT_TRUE(root_->IsSave());
}

TEST_F(CastleTest, TheTutorialSpendsNothingAndAnEmptyCastleRefuses) {
    // A fresh saved game is still in the tutorial, where spending is allowed but costs nothing and
    // starts no interval.
    GameData beginner;
    EXPECT_TRUE(beginner.castle.UseAttackCount());
    EXPECT_EQ(beginner.castle.LimitAttackCount(), 30);
    EXPECT_FALSE(beginner.castle.IsRecoveryAttackCount());
    SpendTo(0);
    EXPECT_FALSE(castle_.UseAttackCount());
    EXPECT_EQ(castle_.LimitAttackCount(), 0);
}

TEST_F(CastleTest, CountdownText) {
    TrustClock();
    SpendTo(29);
    struct Row {
        double elapsed;
        const char* text;
    };
    // A later answer behind the interval's start counts as no time elapsed.
    for (const Row row : {Row{0, "9:59"}, Row{1, "9:58"}, Row{599, "10:00"}, Row{600, "9:59"},
                          Row{1199, "10:00"}, Row{-30, "9:59"}, Row{-86400, "9:59"}}) {
        TrustClock(row.elapsed);
        EXPECT_EQ(castle_.GetRecoveryAttackCountText(), row.text) << row.elapsed;
    }
}

TEST_F(CastleTest, SecondsUntilFull) {
    TrustClock();
    SpendTo(29);
    TrustClock(599);
    // One count is missing and the countdown has reached 0, which is taken as a full 600 s.
    EXPECT_EQ(castle_.GetRecoveryAttackCountInt(), 600);
    TrustClock();
    // Spending on from 29 is not spending from full, so the interval keeps its start, where the
    // answer has just been put back. With 30 counts missing, 29 × 600 + 599 = 17999.
    SpendTo(0);
    EXPECT_EQ(castle_.GetRecoveryAttackCountInt(), 17999);
    TrustClock(-100);
    EXPECT_EQ(castle_.GetRecoveryAttackCountInt(), 17999);
}

// The recovery runs on instants: the same in every time zone, and across a daylight-saving switch.
class CastleRecoveryTimeZoneTest : public CastleTest,
                                   public ::testing::WithParamInterface<support::TimeZoneCase> {};

TEST_P(CastleRecoveryTimeZoneTest, ThreeThousandSecondsAwayWithTwentyCounts) {
    // The zone's moment must be set before the trusted time, which is read from the clock. SpendTo
    // then stamps the interval there.
    GetParam().ApplyTo(clock_);
    TrustClock();
    SpendTo(20);
    Advance(3000);
    std::vector<int> counts;
    // Each tick returns at most one count and moves the interval's start by 600 s, not to now. The
    // fifth tick comes at 3001.2 s, of which 2400 are used up, so 601.2 s remain and suffice; the
    // sixth finds 1.5 s.
    for (int tick = 0; tick < 6; ++tick) {
        castle_.UpdateTimes();
        counts.push_back(castle_.LimitAttackCount());
        Advance(0.3);
    }
    EXPECT_EQ(counts, (std::vector<int>{21, 22, 23, 24, 25, 25}));
    EXPECT_EQ(castle_.GetRecoveryAttackCountText(), "9:58");
    // The loop ends 1.8 s into the interval, so the countdown is at 598 s. Five counts are
    // missing: 4 × 600 + 598 = 2998.
    EXPECT_EQ(castle_.GetRecoveryAttackCountInt(), 600 * 5 - 2);
}

INSTANTIATE_TEST_SUITE_P(TimeZones, CastleRecoveryTimeZoneTest, ::testing::ValuesIn(support::TimeZoneCases()),
                         [](const auto& zone) { return zone.param.name; });

TEST_F(CastleTest, StageChangesStayWithinTheTables) {
    GoToStage(7);
    GoToStage(3);
    // From stage 3, five steps down would give -2; the stage stops at 0.
    castle_.AddReward(-5, 0, 0, false);
    EXPECT_EQ(castle_.Attacks(), 0);
    EXPECT_EQ(castle_.MaxAttacks(), 7) << "the best stage never decreases";
    GoToStage(LastStage);
    // There is no stage to win beyond the last row, so the offered step is 0 and a win leaves the
    // stage where it is.
    EXPECT_EQ(castle_.RewardAttacks(), 0);
    castle_.AddReward(1, 0, 0, false);
    EXPECT_EQ(castle_.Attacks(), LastStage);
    // The most negative int must not wrap around when added to stage 20.
    castle_.AddReward(std::numeric_limits<int>::min(), 0, 0, true);
    EXPECT_EQ(castle_.Attacks(), 0);
    EXPECT_EQ(castle_.RewardAttacks(), 1);
}

TEST_F(CastleTest, RewardsGoToTheRootNotForced) {
    MarkRootClean();
    castle_.AddReward(1, 250, 7, false);
    EXPECT_EQ(root_->GetGold(), GameSettings::DefaultGold + 250);
    EXPECT_EQ(root_->GetWood(), 7);
    EXPECT_TRUE(root_->IsSave());
    // 7 + 100 would pass the storage limit, so the surplus is lost. At the limit, one more unit
    // changes nothing.
    castle_.AddReward(0, 0, 100, false);
    EXPECT_EQ(root_->GetWood(), root_->MaxWood());
    castle_.AddReward(0, 0, 1, false);
    EXPECT_EQ(root_->GetWood(), root_->MaxWood()) << "at the cap";
}

TEST_F(CastleTest, BattlesAboveStageTenPostToTheRankingUnlessSkipped) {
    support::RecordingRanking ranking;
    services::Services::Install(ranking);
    // A reference, so the checks below read the current number of posts.
    const int& posts = ranking.posts;
    GoToStage(10);
    castle_.AddReward(0, 0, 0, false);
    EXPECT_EQ(posts, 0) << "stage 10";
    castle_.AddReward(1, 0, 0, false);
    EXPECT_EQ(posts, 1) << "stage 11";
    castle_.AddReward(3, 0, 0, true);
    EXPECT_EQ(posts, 1) << "a skip";
    // The stage is 14 after the skip and 12 after this defeat. The stage reached decides, as the
    // step from 10 to 11 shows.
    castle_.AddReward(-2, 0, 0, false);
    EXPECT_EQ(posts, 2) << "a defeat that leaves stage 12";
}

TEST_F(CastleTest, BossStagesAreAtThePlayersFrontier) {
    EXPECT_FALSE(castle_.IsBoss()) << "stage 0";
    GoToStage(10);
    EXPECT_TRUE(castle_.IsBoss());
    // Raises the best stage to 12, so that stage 10 lies behind the frontier when the castle
    // returns to it.
    GoToStage(12);
    GoToStage(10);
    EXPECT_FALSE(castle_.IsBoss()) << "best stage 12";
    GoToStage(20);
    EXPECT_TRUE(castle_.IsBoss());
    GoToStage(15);
    EXPECT_FALSE(castle_.IsBoss());
}

TEST_F(CastleTest, GoldRewardsDrawTheBaseThenTheBossBonus) {
    support::ScriptedRandom random;
    GoToStage(5);
    // 5 × 200 = 1000 scatters by up to 62: a spread draw, then the side.
    random.Queue({40, 10});
    EXPECT_EQ(castle_.RewardRandomGold(), 1000 + 40 + 1300);
    GoToStage(10);
    // 2000 scatters by up to 125, and the boss bonus 20000 by up to 1250.
    random.Queue({100, 80, 1000, 20});
    EXPECT_EQ(castle_.RewardRandomGold(), 2000 - 100 + 1300 + 20000 + 1000);
    // Three pairs of spread and side: stage 5, then stage 10's base, then its boss bonus. Stage 5
    // is also the frontier, yet has no bonus pair, so it is no boss stage.
    EXPECT_EQ(random.Draws(), (std::vector<support::ScriptedRandom::Draw>{
                                  {0, 62}, {0, 100}, {0, 125}, {0, 100}, {0, 1250}, {0, 100}}));
    const GameData beginner;
    EXPECT_EQ(beginner.castle.RewardRandomGold(), 0);
    EXPECT_EQ(beginner.castle.RewardRandomWood(), 0);
}

TEST_F(CastleTest, WoodRewards) {
    // Set explicitly because a development build gives more wood, as the last check shows.
    ProductionBuild production;
    support::ScriptedRandom random;
    for (const int draw : {0, 49, 99}) {
        random.Queue({draw});
        EXPECT_EQ(castle_.RewardRandomWood(), 1) << draw;
    }
    GoToStage(20);
    struct Row {
        int draw, wood;
    };
    // The results fit draw / 50 in whole numbers, at least 1: 49 gives 0, raised to 1, and 119
    // gives 2.
    for (const Row row : {Row{49, 1}, Row{50, 1}, Row{100, 2}, Row{119, 2}}) {
        random.Queue({row.draw});
        EXPECT_EQ(castle_.RewardRandomWood(), row.wood) << row.draw;
    }
    EXPECT_EQ(random.Draws().back(), (support::ScriptedRandom::Draw{0, 120}));
    // From here on the reward is 80 higher: draw 0 gives 1 + 80.
    DevelopmentBuild development;
    random.Queue({0});
    EXPECT_EQ(castle_.RewardRandomWood(), 81);
}

TEST_F(CastleTest, ExperienceGainsAtMostOneLevelPerCall) {
    support::RecordingNotices notices;
    services::Services::Install(notices);
    const std::vector<int>& levelUps = notices.levelUps;
    // Level 1 needs 80, so 100 raises the castle to level 2 with 20 left over.
    castle_.AddExp(100);
    EXPECT_EQ(castle_.Level(), 2);
    EXPECT_EQ(castle_.Exp(), 20);
    EXPECT_EQ(levelUps, std::vector<int>{2});
    EXPECT_FLOAT_EQ(castle_.ExpProgress(), 20.0f / 320.0f);

    // 10020 less the 320 of level 2 leaves 9700, more than level 3 needs. The rest is kept for the
    // next call, and the progress bar stops at 1.
    castle_.AddExp(10000);
    EXPECT_EQ(castle_.Level(), 3);
    EXPECT_EQ(castle_.Exp(), 10020 - 320);
    EXPECT_FLOAT_EQ(castle_.ExpProgress(), 1.0f);
    // Adding the full requirement guarantees a level per call, so the loop ends. From level 1 to
    // 18 that makes 17 notices.
    while (!castle_.IsMaxLevel()) {
        castle_.AddExp(castle_.NextExp());
    }
    EXPECT_EQ(castle_.Level(), 18);
    EXPECT_EQ(levelUps.size(), 17u);
    const int exp = castle_.Exp();
    castle_.AddExp(1000000);
    EXPECT_EQ(castle_.Level(), 18);
    EXPECT_EQ(castle_.Exp(), exp);
}

TEST_F(CastleTest, ChestCountersByChestName) {
    for (int i = 1; i <= 5; ++i) {
        const NamedMaster chest("Chest" + std::to_string(i));
        for (int n = 0; n < i; ++n) {
            castle_.AddBuyChestCount(chest);
        }
        EXPECT_EQ(castle_.GetBuyChestCount(chest), i);
    }
    // A name that matches no counter reads as the first chest's, and adding to it counts nothing:
    // the sum stays 1 + 2 + 3 + 4 + 5 = 15.
    const NamedMaster other("GoldChest");
    castle_.AddBuyChestCount(other);
    EXPECT_EQ(castle_.GetBuyChestCount(other), 1) << "counted against Chest1, unchanged";
    EXPECT_EQ(castle_.buyChest1Count + castle_.buyChest2Count + castle_.buyChest3Count +
                  castle_.buyChest4Count + castle_.buyChest5Count,
              15);
}

TEST_F(CastleTest, TheEnemyCastleIsDrawnAmongAllRowsOfTheStage) {
    support::ScriptedRandom random;
    GoToStage(1);
    // The draw runs over the rows of both tables together, Keep first. Tower stands in two rows
    // and so has two chances in three.
    random.Queue({0, 1, 2});
    EXPECT_EQ(castle_.GetRandomEnemyData()->name, "Keep");
    EXPECT_EQ(castle_.GetRandomEnemyData()->name, "Tower");
    EXPECT_EQ(castle_.GetRandomEnemyData()->castleLevel, 7);
    EXPECT_EQ(random.Draws().back(), (support::ScriptedRandom::Draw{0, 3}));
}

TEST_F(CastleTest, AStageWithoutARowHasNoEnemy) {
    // Tables that were never loaded have no rows; asking for an enemy gives null instead of
    // drawing from an empty range.
    CastleDataMaster tables;
    EXPECT_EQ(tables.MaxEnemyLevel(), 0);
    EXPECT_EQ(tables.GetRandomCastleMaster(0), nullptr);
}

TEST_F(CastleTest, SavedAndReadBackUnchanged) {
    TrustClock();
    SpendTo(17);
    GoToStage(12);
    castle_.AddExp(50);
    castle_.name = "Mio";
    castle_.buyChest3Count = 4;
    castle_.buyMissingSuperRareCardCount = 6;
    // The second task is a default one without a target, so an empty optional inside the list is
    // written and read as well.
    castle_.dailyEvents = std::vector<DailyEvent>{MakeDailyEvent("Goblin", 2, 5, 3), DailyEvent{}};

    const auto bytes = Storage::PayloadWriter::Write("Castle", castle_);
    const Castle read = Storage::PayloadReader::Read<Castle>(bytes, "Castle");
    EXPECT_TRUE(read == castle_);
    EXPECT_EQ(read.FirstUseAttackCount(), castle_.FirstUseAttackCount());
    ASSERT_TRUE(read.dailyEvents.has_value());
    EXPECT_EQ(read.dailyEvents->front().targetAssetsName, "Goblin");
    // A fresh castle must differ, or the equality above would prove nothing.
    EXPECT_FALSE(Castle() == castle_);
}

} // namespace
