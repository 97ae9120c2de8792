/*
 * Checks how BattleReward rolls the outcome of a battle and books it on a saved game. Rolling and
 * taking are separate steps: RollWin and RollLoss return amounts, while TakeWin, TakeLoss and
 * TakeVideo change the game. A ScriptedRandom supplies the draws, so the order in which the code
 * asks for them is part of what the tests fix. The fixture puts the game at stage 5, and tests
 * move it with AtStage.
 */
#include "state/config/game_settings.h"
#include "state/masters/monster_master.h"
#include "state/models/castle.h"
#include "state/models/deck.h"
#include "state/models/game_data.h"
#include "state/models/monster.h"
#include "state/rules/battle_reward.h"
#include "state/startup/data_center.h"
#include "tests/state/models/make_daily_event.h"
#include "tests/state/models/stage_rows.h"
#include "tests/support/captured_log.h"
#include "tests/support/fresh_run.h"
#include "tests/support/scripted_random.h"
#include "tests/support/services/recording_ranking.h"
#include "tests/support/temp_content_folder.h"

#include <gtest/gtest.h>

namespace {

using Draw = support::ScriptedRandom::Draw;

// A saved game past the tutorial with stage tables up to stage 20, a current deck of one Goblin,
// and the ranking posts recorded.
class BattleRewardTest : public ::testing::Test {
protected:
    static constexpr int LastStage = 20;

    void SetUp() override {
        content_.Write("Resources/CastleDataMaster",
                       R"({"enemyCastleLevels": [)" +
                           StageRows(LastStage, "Assets/Model/CastleMaster/Keep.asset") + "]}");
        DataCenter::data = game_;
        DataCenter::loaded = true;
        auto master = std::make_shared<MonsterMaster>();
        master->name = "Goblin";
        auto goblin = Monster::Create(master);
        game_->AddMonster(goblin, 1);
        auto deck = std::make_shared<Deck>();
        deck->AddMonster(*goblin);
        game_->AddDeck(deck);
        game_->SetCurrentDeck(deck);
        services::Services::Install(ranking_);
        AtStage(5);
    }
    // The tutorial lasts until stage 4 has been reached once.
    void AtStage(int stage) {
        // Goes to at least 4 first and then to the target: from stage 10, AtStage(1) adds -6 to
        // reach 4 and then -3 to reach 1, with the tutorial over.
        castle_.AddReward(std::max(stage, 4) - castle_.Attacks(), 0, 0, true);
        castle_.AddReward(stage - castle_.Attacks(), 0, 0, true);
    }

    support::TempContentFolder content_;
    support::CapturedLog log_;
    std::shared_ptr<GameData> game_ = std::make_shared<GameData>();
    // Refers into game_, so it has to be declared after it.
    Castle& castle_ = game_->castle;
    support::RecordingRanking ranking_;
    support::FreshRun run_;
};

TEST_F(BattleRewardTest, AStageWinAdvancesOneStageAndDrawsTheStagesGoldBeforeItsWood) {
    AtStage(12);
    support::ScriptedRandom random;
    // The gold: 12 x 200 scattered by up to 150, upward; then the wood's draw below stage + 100.
    random.Queue({10, 20, 110});
    // The spread is a sixteenth of the base: 2400 / 16 = 150. The first draw is the amount, 10,
    // and the second the direction: 20 adds it, while 70 in the next test subtracts it. The third
    // draw, 110, gives 2 wood, where 10 gives 1.
    const BattleReward::Win win = BattleReward::RollWin(castle_, 0);
    EXPECT_EQ(win.attacks, 1);
    EXPECT_EQ(win.gold, 2400 + 10 + 1300);
    EXPECT_EQ(win.wood, 2);
    EXPECT_EQ(random.Draws(), (std::vector<Draw>{{0, 150}, {0, 100}, {0, 112}}));
}

TEST_F(BattleRewardTest, ARankingWinPaysByTheOpponentsLevelAndAdvancesNoStage) {
    AtStage(12);
    support::ScriptedRandom random;
    // 7 x 2000 scattered by up to 875, downward; then the wood.
    random.Queue({100, 70, 10});
    // The base is 14000 and its spread 14000 / 16 = 875, so the gold is 14000 - 100 = 13900,
    // without the 1300 added in the stage win above. The wood's bound stays 112: it follows the
    // castle's stage 12, not the opponent's level 7.
    const BattleReward::Win win = BattleReward::RollWin(castle_, 7);
    EXPECT_EQ(win.attacks, 0);
    EXPECT_EQ(win.gold, 13900);
    EXPECT_EQ(win.wood, 1);
    EXPECT_EQ(random.Draws(), (std::vector<Draw>{{0, 875}, {0, 100}, {0, 112}}));
}

TEST_F(BattleRewardTest, TheLastStageAndTheTutorialWinNoStageAndNoResources) {
    AtStage(LastStage);
    EXPECT_TRUE(BattleReward::IsLastStageWon(castle_, 0));
    EXPECT_FALSE(BattleReward::IsLastStageWon(castle_, 7)) << "a ranking battle is fought at no stage";
    {
        // A boss stage: the gold, its boss bonus, the wood.
        support::ScriptedRandom random;
        // The gold and the boss bonus take two draws each, amount and direction, and the wood
        // takes one.
        random.Queue({0, 0, 0, 0, 0});
        EXPECT_EQ(BattleReward::RollWin(castle_, 0).attacks, 0);
    }
    // A saved game that has not yet reached stage 4 is in the tutorial.
    const auto beginner = std::make_shared<GameData>();
    // Nothing is queued, and the empty draw list below shows that a tutorial win does not touch
    // the random source.
    support::ScriptedRandom none;
    const BattleReward::Win tutorial = BattleReward::RollWin(beginner->castle, 0);
    EXPECT_EQ(tutorial.gold, 0);
    EXPECT_EQ(tutorial.wood, 0);
    EXPECT_TRUE(none.Draws().empty());
}

TEST_F(BattleRewardTest, TakingAWinPaysItCountsItForTheDeckDailyEventsAndPostsAboveStageTen) {
    castle_.dailyEvents = {MakeDailyEvent("Goblin", 0, 3, 1), MakeDailyEvent("Dragon", 0, 3, 1),
                           MakeDailyEvent("Goblin", 3, 3, 1)};
    const int gold = game_->GetGold();
    const int wood = game_->GetWood();
    // The fields are stages, gold and wood. The win leads to stage 6, too low for a ranking post.
    BattleReward::TakeWin(*game_, {1, 500, 2});
    EXPECT_EQ(castle_.Attacks(), 6);
    EXPECT_EQ(game_->GetGold(), gold + 500);
    EXPECT_EQ(game_->GetWood(), wood + 2);
    EXPECT_EQ((*castle_.dailyEvents)[0].progess, 1) << "its target is in the deck";
    EXPECT_EQ((*castle_.dailyEvents)[1].progess, 0) << "its target is not";
    EXPECT_EQ((*castle_.dailyEvents)[2].progess, 3) << "a clear task stays clear";
    EXPECT_EQ(ranking_.posts, 0);

    AtStage(10);
    BattleReward::TakeWin(*game_, {1, 0, 0});
    EXPECT_EQ(ranking_.posts, 1) << "stage 11 is on the board";
    BattleReward::TakeWin(*game_, {0, 0, 0});
    EXPECT_EQ(ranking_.posts, 2) << "a ranking win keeps the stage and still posts";
}

TEST_F(BattleRewardTest, ADefeatSetsTheStageBackOneUpToStageTenAndTwoToSevenAboveIt) {
    struct Case {
        int attacks;
        int drawn;
        int lose;
    };
    // A draw of -1 stands for none: at stage 10 the loss is fixed at one. The other results fit 2
    // + drawn / 5 in whole numbers: 10 gives 4 and 29 gives 7.
    for (const Case c :
         {Case{10, -1, -1}, Case{11, 0, -2}, Case{11, 10, -4}, Case{30, 0, -2}, Case{30, 29, -7}}) {
        support::ScriptedRandom random;
        if (c.drawn >= 0) {
            random.Queue({c.drawn});
        }
        EXPECT_EQ(BattleReward::RollLoss(c.attacks, true), c.lose) << c.attacks << " drawing " << c.drawn;
    }
    EXPECT_EQ(BattleReward::RollLoss(30, false), 0) << "outside production nothing is lost";

    AtStage(12);
    BattleReward::TakeLoss(*game_, -2);
    EXPECT_EQ(castle_.Attacks(), 10);
    EXPECT_EQ(ranking_.posts, 0) << "stage 10 is below the board";
    AtStage(1);
    // From stage 1 a loss of two stops at 0 instead of going to -1.
    BattleReward::TakeLoss(*game_, -2);
    EXPECT_EQ(castle_.Attacks(), 0);
}

TEST_F(BattleRewardTest, AWatchedVideoAddsTwiceTheGoldAtOnceButNotPastTheCap) {
    const BattleReward::Win win{1, 1200, 1};
    EXPECT_EQ(BattleReward::GoldWithVideo(win), 3600);
    const int gold = game_->GetGold();
    // Pays just the extra 2 x 1200 = 2400; the win's own 1200 is not part of it.
    BattleReward::TakeVideo(*game_, win);
    EXPECT_EQ(game_->GetGold(), gold + 2400);
    game_->AddGold(GameSettings::MaxGold, true);
    const int capped = game_->GetGold();
    BattleReward::TakeVideo(*game_, win);
    EXPECT_EQ(game_->GetGold(), capped);
}

} // namespace
