/*
 * Plays battles through the scene and checks the rules of its loop: dealing cards, summoning by a
 * tap, the clock, the end of the battle, help talks, the exit and ranking battles. A test sets its
 * stage, deck, helps or opponent first and opens the scene afterwards, because the scene is set up
 * from them. It then writes hit points, points or elapsed time directly and steps time until the
 * effect shows. Leaving has two stages: Left() tells that the scene has decided to go, and scenes_
 * receives the next scene's name only after the fader has run.
 */
#include "battle/results/stage_clear_dialog.h"
#include "battle/results/stage_failed_dialog.h"
#include "battle/units/monster_core_animation.h"
#include "engine/random.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "presentation/dialog/alert_dialog.h"
#include "presentation/dialog/confirm_dialog.h"
#include "presentation/fade/partial_fade.h"
#include "presentation/talk/talk_dialog.h"
#include "state/config/game_settings.h"
#include "state/config/settings.h"
#include "state/masters/monster_master.h"
#include "tests/battle/scene/battle_scene_fixture.h"
#include "tests/support/services/recording_ranking.h"

#include <algorithm>
#include <cmath>

namespace {

// Shifts along x only, so for a positive dx the distance from the castle equals dx. The tap tests
// rely on this to hit the edges of the ring exactly.
engine::Vector3 FromCastle(const CastleCoreAnimation& castle, float dx) {
    const engine::Vector3 at = castle.GetGameObject().WorldPosition();
    return {at.x + dx, at.y, at.z};
}

TEST_F(BattleSceneTest, OpensOnTheStageMapWithBothCastlesAHandOfFourAndThePreviewOfTheFifth) {
    AtStage(5);
    BattleScene& scene = Open();
    // The loop reads monsterCards by slot and the preview reads index 4, so the size is asserted
    // before either.
    ASSERT_EQ(scene.monsterCards.size(), 8u);
    const auto hand = scene.HandCards();
    for (std::size_t i = 0; i < hand.size(); ++i) {
        EXPECT_EQ(hand[i]->Monster(), scene.monsterCards[i]) << "slot " << i;
    }
    EXPECT_EQ(scene.nextBattleCard->Monster(), scene.monsterCards[4]);
    EXPECT_TRUE(scene.nextBattleCard->IsNextCard());
    EXPECT_GT(scene.enemyCastle->hp, 0);
    EXPECT_EQ(scene.Context()->Castles().size(), 2u);
    EXPECT_NE(scene.Context()->navMesh, nullptr);
}

TEST_F(BattleSceneTest, ASummonedCardGoesToTheQueuesEndAndReturnsAfterTheCardsWaitingBeforeIt) {
    // With five cards the queue's end and index 4 are the same place, so the card just summoned
    // becomes the preview at once. With eight, other cards still wait before it and one of them is
    // previewed instead.
    for (const std::size_t deck : {5u, 8u}) {
        SCOPED_TRACE(deck);
        DeckOf(deck);
        BattleScene& scene = Open();
        // Both cards are kept before the summon, because ShowCard moves the queue on and index 4
        // then names another card.
        const auto first = scene.battleCard1->Monster();
        const auto waiting = scene.monsterCards[4];
        scene.ShowCard(scene.battleCard1->TakeOutMonster());
        EXPECT_EQ(scene.battleCard1->Monster(), waiting) << "the preview enters the hand";
        EXPECT_EQ(scene.nextBattleCard->Monster(), deck == 5 ? first : scene.monsterCards[4]);
        EXPECT_EQ(scene.monsterCards.back(), first);
        // This pass's scene must be gone before the next pass opens its own, and root_ is cleared
        // so that it does not go on pointing at a destroyed object.
        ui_.World().Destroy(*root_);
        root_ = nullptr;
        ui_.Step(3);
    }
}

TEST_F(BattleSceneTest, ADeckOfFourDealsWhatItHasAndLeavesThePreviewEmpty) {
    DeckOf(4);
    BattleScene& scene = Open();
    // Four cards fill the four slots, so there is no index 4 for the preview to take.
    EXPECT_EQ(scene.monsterCards.size(), 4u);
    EXPECT_TRUE(scene.battleCard4->IsSetCard());
    EXPECT_FALSE(scene.nextBattleCard->IsSetCard());
}

TEST_F(BattleSceneTest, ATapSummonsOnlyStrictlyBetweenOneAndFiveFromTheCastle) {
    AtStage(5);
    BattleScene& scene = Open();
    Seconds(BattleScene::StartAnimationTime + 0.1f);
    const int cost = scene.battleCard1->Monster()->Cost();
    // Both bounds are excluded: 1.0 and 5.0 are refused just like 0.5 and 5.5. A refused tap must
    // leave the points and the card in the slot untouched. The points are filled up before each
    // tap so that a shortage is not what refuses it.
    for (const float distance : {1.0f, 5.0f, 0.5f, 5.5f}) {
        scene.battleCard1->TapButton();
        FillPoints(10);
        const float before = Data().SummonPoint();
        scene.TapScreen(FromCastle(*scene.playerCastle, distance));
        EXPECT_FLOAT_EQ(Data().SummonPoint(), before) << distance;
        EXPECT_TRUE(scene.battleCard1->IsSetCard()) << distance;
    }
    // Despite its name, IsUseSummonPoint spends the amount it is given. The points go to zero here
    // and are then filled to exactly the cost, so the tap at distance 3 tests the edge where
    // points and price are equal.
    Data().IsUseSummonPoint(Data().SummonPoint());
    FillPoints(static_cast<float>(cost));
    ASSERT_FLOAT_EQ(Data().SummonPoint(), static_cast<float>(cost));
    scene.TapScreen(FromCastle(*scene.playerCastle, 3));
    EXPECT_NEAR(Data().SummonPoint(), 0, 1e-4) << "points equal to the cost pay for it";
    EXPECT_FALSE(scene.battleCard1->IsSetCard());
    EXPECT_TRUE(scene.isSummoning);
    Seconds(1.5f);
    EXPECT_FALSE(scene.isSummoning);
    EXPECT_TRUE(scene.battleCard1->IsSetCard()) << "the slot is dealt again after the summon's pause";
    EXPECT_GE(scene.Context()->Units().size(), 1u) << "the units joined once their fade ended";
}

TEST_F(BattleSceneTest, ATapWithTooFewPointsCostsNothingAndShowsTheMessage) {
    AtStage(5);
    BattleScene& scene = Open();
    Data().IsUseSummonPoint(Data().SummonPoint());
    // Selecting works with no points at all. The refusal comes later, at the tap on the field, and
    // it leaves the card in its slot.
    scene.battleCard2->TapButton();
    EXPECT_TRUE(scene.battleCard2->IsSelect());
    EXPECT_FALSE(scene.battleCard1->IsSelect());
    scene.TapScreen(FromCastle(*scene.playerCastle, 3));
    EXPECT_TRUE(scene.battleCard2->IsSetCard());
    EXPECT_TRUE(scene.noCostText->ActiveSelf());
}

TEST_F(BattleSceneTest, TheClockShowsFourFiftyNineTurnsOrangeAtOneEightyAndTheTimeOutIsADefeat) {
    AtStage(5);
    BattleScene& scene = Open();
    // The clock counts down from 300 s. One frame in, slightly less than 300 s remain, and the
    // part second is cut off, which gives 4:59 and not 5:00.
    scene.elapsedTime = 0;
    ui_.Step();
    EXPECT_EQ(scene.limitTimeText->GetText(), "4:59");
    const engine::Color white = scene.limitTimeText->color;
    // A frame is 1/64 s, about 0.016 s, so a single step carries 179.99 past 180 and the colour
    // changes in that step.
    scene.elapsedTime = 179.99f;
    ui_.Step();
    EXPECT_EQ(scene.limitTimeText->color, GameSettings::NGColor());
    EXPECT_NE(white, GameSettings::NGColor());
    // Running out of time brings the player's castle down, and the defeat then follows from the
    // fallen castle. That is why the hit points are checked first and the result only after
    // another 0.6 s.
    scene.elapsedTime = 299.99f;
    ui_.Step(2);
    EXPECT_EQ(scene.limitTimeText->GetText(), "0:00");
    EXPECT_LE(scene.playerCastle->hp, 0);
    Seconds(0.6f);
    EXPECT_EQ(scene.BattleResult(), BattleScene::Result::Lose);
    EXPECT_TRUE(BattleScene::IsBattleEnd());
    Seconds(3.1f);
    EXPECT_NE(Opened<StageFailedDialog>(), nullptr);
}

TEST_F(BattleSceneTest, TheTutorialClockShowsInfinityAndNeverRunsOut) {
    BattleScene& scene = Open();
    // No stage is chosen here, so the battle is the tutorial. 400 s lies well past the 300 s that
    // end an ordinary stage.
    scene.elapsedTime = 400;
    ui_.Step(40);
    EXPECT_EQ(scene.limitTimeText->GetText(), "∞");
    EXPECT_GT(scene.playerCastle->hp, 0);
    EXPECT_FALSE(scene.exitButton->GetGameObject().ActiveSelf()) << "no way out of the tutorial";
}

TEST_F(BattleSceneTest, AFallenEnemyCastleWinsAndTheResultOpensThreeSecondsLaterOnce) {
    AtStage(5);
    BattleScene& scene = Open();
    scene.enemyCastle->Damaged(scene.enemyCastle->hp);
    // The steps add up from the blow: 0.6 + 2.3 = 2.9 s is still too early for the dialog. Another
    // 0.8 s makes 3.7 s, which is late enough even if the win was only noticed at the end of the
    // first 0.6 s.
    Seconds(0.6f);
    EXPECT_EQ(scene.BattleResult(), BattleScene::Result::Win);
    Seconds(2.3f);
    EXPECT_EQ(Opened<StageClearDialog>(), nullptr) << "not before 3 s";
    Seconds(0.8f);
    const std::vector<StageClearDialog*> opened = support::OpenDialogs<StageClearDialog>(ui_.World());
    ASSERT_EQ(opened.size(), 1u) << "once";
    StageClearDialog* dialog = opened[0];
    // This member holds a level and not a yes or no: 0 stands for a stage battle, while a ranking
    // battle puts the opponent's castle level there.
    EXPECT_EQ(dialog->isRankBattleLevel, 0) << "a stage battle";
    EXPECT_EQ(Opened<StageFailedDialog>(), nullptr);
    dialog->GetReward();
    EXPECT_TRUE(scene.Left()) << "taking the reward goes back";
    // The scene has already left through the reward, so this second call must not add another
    // entry to scenes_.
    scene.NextScene();
    Seconds(0.5f);
    EXPECT_EQ(scenes_, std::vector<std::string>{"MainScene"}) << "through the fader";
}

TEST_F(BattleSceneTest, NoEndIsDecidedBeforeBothCastlesStand) {
    AtStage(5);
    // Instantiate is used in place of Open, and after one frame the castles are not there yet. The
    // check must read a missing castle as one that has not been built, not as one that has fallen.
    BattleScene& scene = Instantiate();
    ui_.Step();
    ASSERT_FALSE(scene.enemyCastle);
    scene.CheckBattleStatus();
    EXPECT_FALSE(BattleScene::IsBattleEnd());
    EXPECT_EQ(scene.BattleResult(), BattleScene::Result::None);
}

TEST_F(BattleSceneTest, BothCastlesDownAtOneCheckIsADefeat) {
    AtStage(5);
    BattleScene& scene = Open();
    // No frame runs between the two blows, so a single check finds both castles down. The order of
    // the blows therefore cannot decide the result, and the defeat takes precedence over the win.
    scene.enemyCastle->Damaged(scene.enemyCastle->hp);
    scene.playerCastle->Damaged(scene.playerCastle->hp);
    scene.CheckBattleStatus();
    EXPECT_EQ(scene.BattleResult(), BattleScene::Result::Lose);
}

TEST_F(BattleSceneTest, AHelpTalkPausesTheLoopUntilItAndTheHelpsWaitingBehindItHaveClosed) {
    AtStage(5);
    // A set bit means that a help has been seen, so None leaves them all due.
    data_->helpBit = HelpBit::None;
    BattleScene& scene = Open();
    Seconds(1.5f);
    TalkDialog* talk = Opened<TalkDialog>();
    ASSERT_NE(talk, nullptr) << "the intro's end opens the first help due";
    EXPECT_TRUE(data_->IsShowHelp(HelpBit::SelectBattleCard)) << "one help a battle, the first rule";
    EXPECT_FALSE(Data().enable);
    const float clock = scene.elapsedTime;
    Seconds(1);
    EXPECT_FLOAT_EQ(scene.elapsedTime, clock) << "the talk's time does not count";

    bool closed = false;
    // Asked for while the first talk is still open, this help has to wait its turn. Closing the
    // first talk must therefore start the second one and not resume the battle. The callback is
    // checked only once the second has closed too.
    BattleScene::ShowHelpPaused(HelpBit::SummonMonster, [&closed] { closed = true; });
    talk->Close();
    Seconds(1);
    EXPECT_FALSE(Data().enable) << "the help asked for meanwhile plays next";
    TalkDialog* waiting = Opened<TalkDialog>();
    ASSERT_NE(waiting, nullptr);
    waiting->Close();
    Seconds(1);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(Data().enable);
    EXPECT_NE(ui_.World().Find(PartialFade::InstanceName), nullptr) << "the first card in the spotlight";
}

TEST_F(BattleSceneTest, TheExitLeavesFourSecondsAfterTheConfirmationWithNoResult) {
    AtStage(5);
    BattleScene& scene = Open();
    ConfirmDialog* confirm = AskToExit(scene);
    ASSERT_NE(confirm, nullptr);
    confirm->Confirm();
    // The end of the battle and its result are separate: confirming the exit ends the battle at
    // once, but nobody has won, so neither result dialog may open during the four seconds that
    // follow.
    EXPECT_TRUE(BattleScene::IsBattleEnd());
    Seconds(3.9f);
    EXPECT_FALSE(scene.Left());
    Seconds(0.2f);
    EXPECT_TRUE(scene.Left());
    EXPECT_EQ(Opened<StageClearDialog>(), nullptr);
    EXPECT_EQ(Opened<StageFailedDialog>(), nullptr);
    Seconds(0.5f);
    EXPECT_EQ(scenes_, std::vector<std::string>{"MainScene"});
}

TEST_F(BattleSceneTest, ARankingWinRecordsTheBeatenOpponentOnceAndPaysByItsCastleLevel) {
    for (const bool beatenBefore : {false, true}) {
        SCOPED_TRACE(beatenBefore);
        // Each pass gets its own recorder, installed before the battle opens, so that its list of
        // forgotten names starts empty.
        support::RecordingRanking ranking;
        services::Services::Install(ranking);
        AtStage(12);
        data_->rankBattleWinList =
            beatenBefore ? std::vector<std::string>{"user-7"} : std::vector<std::string>{};
        // The opponent has to be in place before Open, which sets up the enemy's side from it.
        BattleScene::OtherRank = battle::Opponent{"user-7", "Rival", 7, {{"Wolf", 2}}};
        BattleScene& scene = Open();
        scene.enemyCastle->Damaged(scene.enemyCastle->hp);
        // Marked clean without a file.
        Settings::ShouldSave = false;
        // No frame has run since the blow, so the game is marked clean before the win is recorded.
        // What IsSave tells at the end is then due to the win alone.
        data_->ForceSave(nullptr);
        Settings::ShouldSave = true;
        Seconds(3.8f);
        StageClearDialog* dialog = Opened<StageClearDialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->isRankBattleLevel, 7);
        // The list reads the same in both passes, because a name already in it is not added twice.
        // Only the save mark below tells the two passes apart.
        EXPECT_EQ(*data_->rankBattleWinList, std::vector<std::string>{"user-7"});
        EXPECT_EQ(data_->IsSave(), !beatenBefore) << "only a new name marks the saved game";
        EXPECT_EQ(ranking.forgotten, std::vector<std::string>{"user-7"}) << "the board's entry is mended too";
        dialog->Close();
        ui_.World().Destroy(*root_);
        ui_.Step(30);
    }
}

TEST_F(BattleSceneTest, APostedDeckSummonsOnlyItsOwnMonstersAndItsMastersGoWithTheBattle) {
    AtStage(12);
    // Levels are capped at 18, so Troll's 40 and the castle's 99 both become 18. The entry "Bad
    // Name" is dropped, which leaves two of the three monsters.
    BattleScene::OtherRank =
        battle::Opponent{"user-7", "Rival", 99, {{"Troll", 40}, {"Bad Name", 1}, {"Wolf", 2}}};
    BattleScene& scene = Open();
    Seconds(0.2f);
    ASSERT_EQ(scene.rankMonsters.size(), 2u);
    EXPECT_EQ(scene.rankMonsters[0]->Level(), 18);
    EXPECT_EQ(scene.enemyCastle->level, 18);
    Data().enemySummonPoint = 10;
    Seconds(1);
    EXPECT_FALSE(scene.neededRankMonsters.empty());
    // The pool is shared beyond the scene. NextScene has to take the opponent's masters out again
    // and clear OtherRank, or both would carry over into the next battle.
    const auto inPool = [](const std::string& name) {
        return std::any_of(Model::PooLResourceMasters.begin(), Model::PooLResourceMasters.end(),
                           [&name](const auto& master) { return master->name == name; });
    };
    EXPECT_TRUE(inPool("Troll"));
    scene.NextScene();
    EXPECT_FALSE(inPool("Troll"));
    EXPECT_FALSE(BattleScene::OtherRank);
}

} // namespace

namespace {

TEST_F(BattleSceneTest, ABattleThatCannotBeSetUpAlertsAndGoesBackWithNoResult) {
    // Without the saved data the battle cannot be built. The scene must then end the battle and
    // leave by itself, as there is no castle whose fall could end it.
    DataCenter::data.reset();
    BattleScene& scene = Instantiate();
    ui_.Step(3);
    EXPECT_NE(Opened<AlertDialog>(), nullptr);
    EXPECT_TRUE(scene.Left());
    EXPECT_TRUE(BattleScene::IsBattleEnd());
    EXPECT_EQ(scene.BattleResult(), BattleScene::Result::None);
    Seconds(0.5f);
    EXPECT_EQ(scenes_, std::vector<std::string>{"MainScene"});
}

} // namespace

namespace {

TEST_F(BattleSceneTest, TheEnemyPaysForItsGroupsAndSummonsThemAroundItsCastleAgainstThePlayer) {
    AtStage(5);
    // A fixed seed makes the random draws the same from run to run.
    engine::GetRandom().Seed(1);
    BattleScene& scene = Open();
    Seconds(BattleScene::StartAnimationTime + 0.1f);
    Data().enemySummonPoint = 10;
    Seconds(4);
    EXPECT_GT(Data().EnemySummonIndex(), 0) << "a group came and the cursor moved on";
    // Sides are told by the goal: units marching on the player's castle are the enemy's.
    const auto& marching = scene.Context()->UnitsMarchingOn(scene.playerCastle.Get());
    ASSERT_FALSE(marching.empty());
    const engine::Vector2 castle = scene.enemyCastle->Position2D();
    for (const ObjectCoreAnimation* unit : marching) {
        const engine::Vector2 at = unit->Position2D();
        EXPECT_LT(std::hypot(at.x - castle.x, at.y - castle.y), 8.0f) << "near the enemy castle";
    }
}

TEST_F(BattleSceneTest, AnExitConfirmedWhileTheEndRunsLeavesFourSecondsAfterTheConfirmation) {
    AtStage(5);
    BattleScene& scene = Open();
    // The dialog has to be opened before the castle falls, because the exit button is hidden as
    // soon as the battle has ended. The confirmation comes 1.6 s after the blow, and the four
    // seconds count from there: the scene is still open at 5.5 s and gone at 5.7 s.
    ConfirmDialog* confirm = AskToExit(scene);
    ASSERT_NE(confirm, nullptr);
    scene.enemyCastle->Damaged(scene.enemyCastle->hp);
    Seconds(0.6f);
    ASSERT_TRUE(BattleScene::IsBattleEnd());
    EXPECT_FALSE(scene.exitButton->GetGameObject().ActiveSelf()) << "hidden once the battle has ended";
    Seconds(1);
    confirm->Confirm();
    Seconds(3.9f);
    EXPECT_FALSE(scene.Left());
    Seconds(0.2f);
    EXPECT_TRUE(scene.Left());
    Seconds(0.5f);
    EXPECT_EQ(scenes_, std::vector<std::string>{"MainScene"});
}

} // namespace
