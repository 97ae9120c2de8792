#include "battle/units/monster_core_animation.h"
#include "engine/random.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "state/config/game_settings.h"
#include "state/masters/monster_master.h"
#include "tests/battle/scene/battle_scene_fixture.h"

#include <algorithm>
#include <cmath>

namespace {

engine::Vector3 FromCastle(const CastleCoreAnimation& castle, float dx) {
    const engine::Vector3 at = castle.GetGameObject().WorldPosition();
    return {at.x + dx, at.y, at.z};
}

TEST_F(BattleSceneTest, OpensOnTheStageMapWithBothCastlesAHandOfFourAndThePreviewOfTheFifth) {
    AtStage(5);
    BattleScene& scene = Open();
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
    for (const std::size_t deck : {5u, 8u}) {
        SCOPED_TRACE(deck);
        DeckOf(deck);
        BattleScene& scene = Open();
        const auto first = scene.battleCard1->Monster();
        const auto waiting = scene.monsterCards[4];
        scene.ShowCard(scene.battleCard1->TakeOutMonster());
        EXPECT_EQ(scene.battleCard1->Monster(), waiting) << "the preview enters the hand";
        EXPECT_EQ(scene.nextBattleCard->Monster(), deck == 5 ? first : scene.monsterCards[4]);
        EXPECT_EQ(scene.monsterCards.back(), first);
        pump_.GetWorld().Destroy(*root_);
        root_ = nullptr;
        pump_.Step(3);
    }
}

TEST_F(BattleSceneTest, ADeckOfFourDealsWhatItHasAndLeavesThePreviewEmpty) {
    DeckOf(4);
    BattleScene& scene = Open();
    EXPECT_EQ(scene.monsterCards.size(), 4u);
    EXPECT_TRUE(scene.battleCard4->IsSetCard());
    EXPECT_FALSE(scene.nextBattleCard->IsSetCard());
}

TEST_F(BattleSceneTest, ATapSummonsOnlyStrictlyBetweenOneAndFiveFromTheCastle) {
    AtStage(5);
    BattleScene& scene = Open();
    Seconds(BattleScene::StartAnimationTime + 0.1f);
    const int cost = scene.battleCard1->Monster()->Cost();
    for (const float distance : {1.0f, 5.0f, 0.5f, 5.5f}) {
        scene.battleCard1->TapButton();
        FillPoints(10);
        const float before = Data().SummonPoint();
        scene.TapScreen(FromCastle(*scene.playerCastle, distance));
        EXPECT_FLOAT_EQ(Data().SummonPoint(), before) << distance;
        EXPECT_TRUE(scene.battleCard1->IsSetCard()) << distance;
    }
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
    scene.elapsedTime = 0;
    pump_.Step();
    EXPECT_EQ(scene.limitTimeText->GetText(), "4:59");
    const engine::Color white = scene.limitTimeText->color;
    scene.elapsedTime = 179.99f;
    pump_.Step();
    EXPECT_EQ(scene.limitTimeText->color, GameSettings::NGColor());
    EXPECT_NE(white, GameSettings::NGColor());
    scene.elapsedTime = 299.99f;
    pump_.Step(2);
    EXPECT_EQ(scene.limitTimeText->GetText(), "0:00");
    EXPECT_LE(scene.playerCastle->hp, 0);
    Seconds(0.6f);
    EXPECT_EQ(scene.BattleResult(), BattleScene::Result::Lose);
    EXPECT_TRUE(BattleScene::IsBattleEnd());
    Seconds(3.1f);
    EXPECT_EQ(results_, std::vector<std::string>{"failed"});
}

TEST_F(BattleSceneTest, TheTutorialClockShowsInfinityAndNeverRunsOut) {
    BattleScene& scene = Open();
    scene.elapsedTime = 400;
    pump_.Step(40);
    EXPECT_EQ(scene.limitTimeText->GetText(), "∞");
    EXPECT_GT(scene.playerCastle->hp, 0);
    EXPECT_FALSE(scene.exitButton->GetGameObject().ActiveSelf()) << "no way out of the tutorial";
}

TEST_F(BattleSceneTest, AFallenEnemyCastleWinsAndTheResultOpensThreeSecondsLaterOnce) {
    AtStage(5);
    BattleScene& scene = Open();
    scene.enemyCastle->Damaged(scene.enemyCastle->hp);
    Seconds(0.6f);
    EXPECT_EQ(scene.BattleResult(), BattleScene::Result::Win);
    Seconds(3.1f);
    ASSERT_EQ(results_, std::vector<std::string>{"clear 0"});
    next_();
    next_();
    scene.NextScene();
    EXPECT_EQ(scenes_, std::vector<std::string>{"MainScene"}) << "the way out runs once";
}

TEST_F(BattleSceneTest, NoEndIsDecidedBeforeBothCastlesStand) {
    AtStage(5);
    auto& registry = engine::templates::GetComponentRegistry();
    RegisterPresentationComponents(registry);
    battle::RegisterBattleComponents(registry);
    root_ = engine::templates::InstantiateAddress(pump_.GetWorld(), "Prefabs/Scene/BattleScene");
    BattleScene& scene = *root_->GetComponent<BattleScene>();
    pump_.Step();
    ASSERT_FALSE(scene.enemyCastle);
    scene.CheckBattleStatus();
    EXPECT_FALSE(BattleScene::IsBattleEnd());
    EXPECT_EQ(scene.BattleResult(), BattleScene::Result::None);
}

TEST_F(BattleSceneTest, BothCastlesDownAtOneCheckIsADefeat) {
    AtStage(5);
    BattleScene& scene = Open();
    scene.enemyCastle->Damaged(scene.enemyCastle->hp);
    scene.playerCastle->Damaged(scene.playerCastle->hp);
    scene.CheckBattleStatus();
    EXPECT_EQ(scene.BattleResult(), BattleScene::Result::Lose);
}

TEST_F(BattleSceneTest, AHelpTalkPausesTheLoopUntilItClosesAndOneThatNeverOpensPausesNothing) {
    AtStage(5);
    std::function<void()> closeTalk;
    std::vector<HelpBit> opened;
    bool opens = true;
    BattleSceneHooks::Instance().showHelp = [&](HelpBit bit, std::function<void()> closed) {
        opened.push_back(bit);
        closeTalk = std::move(closed);
        return opens;
    };
    BattleScene& scene = Open();
    Seconds(1.5f);
    ASSERT_EQ(opened, std::vector<HelpBit>{HelpBit::SelectBattleCard}) << "one help a battle, the first rule";
    EXPECT_FALSE(Data().enable);
    const float clock = scene.elapsedTime;
    Seconds(1);
    EXPECT_FLOAT_EQ(scene.elapsedTime, clock) << "the talk's time does not count";
    closeTalk();
    EXPECT_TRUE(Data().enable);
    opens = false;
    BattleScene::ShowHelpPaused(HelpBit::SummonMonster, nullptr);
    EXPECT_TRUE(Data().enable);
}

TEST_F(BattleSceneTest, TheExitLeavesFourSecondsAfterTheConfirmationWithNoResult) {
    AtStage(5);
    BattleScene& scene = Open();
    scene.TapExitButton();
    ASSERT_TRUE(confirm_);
    confirm_();
    EXPECT_TRUE(BattleScene::IsBattleEnd());
    Seconds(3.9f);
    EXPECT_TRUE(scenes_.empty());
    Seconds(0.2f);
    EXPECT_EQ(scenes_, std::vector<std::string>{"MainScene"});
    EXPECT_TRUE(results_.empty());
}

TEST_F(BattleSceneTest, APostedDeckSummonsOnlyItsOwnMonstersAndItsMastersGoWithTheBattle) {
    AtStage(12);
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
    DataCenter::data.reset();
    auto& registry = engine::templates::GetComponentRegistry();
    RegisterPresentationComponents(registry);
    battle::RegisterBattleComponents(registry);
    root_ = engine::templates::InstantiateAddress(pump_.GetWorld(), "Prefabs/Scene/BattleScene");
    pump_.Step(3);
    EXPECT_EQ(alerts_.size(), 1u);
    EXPECT_EQ(scenes_, std::vector<std::string>{"MainScene"});
    EXPECT_TRUE(BattleScene::IsBattleEnd());
    Seconds(4);
    EXPECT_TRUE(results_.empty());
}

} // namespace

namespace {

TEST_F(BattleSceneTest, TheEnemyPaysForItsGroupsAndSummonsThemAroundItsCastleAgainstThePlayer) {
    AtStage(5);
    engine::GetRandom().Seed(1);
    BattleScene& scene = Open();
    Seconds(BattleScene::StartAnimationTime + 0.1f);
    Data().enemySummonPoint = 10;
    Seconds(4);
    EXPECT_GT(Data().EnemySummonIndex(), 0) << "a group came and the cursor moved on";
    const auto& marching = scene.Context()->UnitsMarchingOn(scene.playerCastle.Get());
    ASSERT_FALSE(marching.empty());
    const engine::Vector2 castle = scene.enemyCastle->Position2D();
    for (const MonsterCoreAnimation* unit : marching) {
        const engine::Vector2 at = unit->Position2D();
        EXPECT_LT(std::hypot(at.x - castle.x, at.y - castle.y), 8.0f) << "near the enemy castle";
    }
}

} // namespace
