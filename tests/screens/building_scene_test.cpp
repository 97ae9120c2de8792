/*
 * Plays through the building screen: what its rows show, in which order a tap checks the needs,
 * what a raise costs and how long its burst lasts. Tests set the player's level, stage, gold and
 * wood, open the screen, tap a row's button and then read the log of shown dialogs and the
 * player's data. The checks come in two parts: level, stage and wood before the question, gold
 * after it is agreed to.
 */
#include "engine/ui/text.h"
#include "screens/building/building_cell_view.h"
#include "screens/building/building_scene.h"
#include "screens/shop/buy_gold_dialog.h"
#include "state/config/game_settings.h"
#include "tests/screens/home_screen_fixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

// The building screen over the fixture's masters: every kind has three levels, each needing stage
// 2k, gold 1000(k + 1) and wood 2(k + 1) to leave level k. The rows are, in order, the warehouse,
// the mine, the temple, the deck building and the chat building.
class BuildingSceneTest : public HomeScreenTest {
protected:
    static constexpr const char* MineRow = "MainCanvas/MainPanel/List/Content/Cell 1";
    static constexpr const char* DeckRow = "MainCanvas/MainPanel/List/Content/Cell 3";

    void SetUp() override {
        HomeScreenTest::SetUp();
        // The mine starts at level 1, and the entry at index k holds the stage, gold and wood to
        // leave level k. Raising it therefore takes stage 2, 2000 gold and 4 wood.
        mine_ = MakeBuilding(Building::Kind::Mine, 1, {{0, 1000, 2}, {2, 2000, 4}, {4, 3000, 6}});
        mine_->BuildingMasterOf()->LCName = {{Language::English, "Mine"}};
        // The mine is the one building owned, so the other rows stand for buildings not yet built.
        // The player has a single deck, which the deck building's test relies on.
        data_->buildings = {mine_};
        data_->deckes = {std::make_shared<Deck>()};
    }
    // Spends what is there before adding, so the amounts are exact whatever the player held
    // before.
    void Have(int gold, int wood) {
        data_->UseGold(data_->GetGold());
        data_->AddGold(gold, true);
        data_->UseWood(data_->GetWood());
        data_->AddWood(wood, true);
    }
    static std::string Row(const char* row, const char* child) {
        return std::string(row) + "/Panel/" + child;
    }
    // Taps the row's button and agrees to what it asks.
    void Raise(const char* row) {
        TapOn(Row(row, "Button"));
        Agree();
    }

    std::shared_ptr<Building> mine_;
};

TEST_F(BuildingSceneTest, TheRowsShowEachKindWithItsNeedsInOrangeWhereShortAndMaxAtTheTop) {
    // Level 3 is the top, so there is no next entry to show needs from.
    mine_->level = 3;
    Have(1500, 0);
    OpenScreen(BuildingScene::Registration);
    const std::vector<std::string> names{
        TextAt(Row("MainCanvas/MainPanel/List/Content/Cell 0", "Name")), TextAt(Row(MineRow, "Name")),
        TextAt(Row("MainCanvas/MainPanel/List/Content/Cell 2", "Name")), TextAt(Row(DeckRow, "Name")),
        TextAt(Row("MainCanvas/MainPanel/List/Content/Cell 4", "Name"))};
    EXPECT_THAT(names, ElementsAre("Warehouse", "Lv.3 Mine", "Temple", "Deck", "Chat"));

    const auto need = [this](const char* row, const char* kind) -> engine::ui::Text& {
        return Component<engine::ui::Text>(Row(row, kind) + std::string("/Value"));
    };
    EXPECT_EQ(need(MineRow, "NeedAttacks").GetText(), "Max");
    EXPECT_EQ(need(MineRow, "NeedAttacks").color, GameSettings::NGColor());
    EXPECT_EQ(need(MineRow, "NeedGold").GetText(), "-");
    EXPECT_EQ(need(MineRow, "NeedWood").GetText(), "-");
    EXPECT_EQ(TextAt(Row(MineRow, "Button/Label")), "Upgrade");

    // The deck building is at level 0, so its row shows the first entry: stage 0, 1000 gold and 2
    // wood. Against 1500 gold and no wood, just the wood is marked as short.
    EXPECT_EQ(need(DeckRow, "NeedAttacks").GetText(), "0");
    EXPECT_EQ(need(DeckRow, "NeedAttacks").color, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(need(DeckRow, "NeedGold").GetText(), "1000");
    EXPECT_EQ(need(DeckRow, "NeedGold").color, (engine::Color{1, 1, 1, 1})) << "1500 gold is enough";
    EXPECT_EQ(need(DeckRow, "NeedWood").GetText(), "2");
    EXPECT_EQ(need(DeckRow, "NeedWood").color, GameSettings::NGColor()) << "no wood";
    EXPECT_EQ(TextAt(Row(DeckRow, "Button/Label")), "Build");
}

TEST_F(BuildingSceneTest, ATapChecksTheTopLevelThenTheStageThenTheWoodBeforeItAsks) {
    struct Case {
        int level;
        int stage;
        int wood;
        const char* shown;
    };
    OpenScreen(BuildingScene::Registration);
    // Each case still fails the later checks where it can, so the message tells which one comes
    // first: at level 3 with stage 0 and no wood only the level is named, and at stage 0 with no
    // wood only the stage. The last case has exactly the 4 wood it needs and gets the question,
    // even with no gold.
    for (const Case c :
         {Case{3, 0, 0, "alert:This building is already at its highest level."},
          Case{1, 0, 0, "alert:Reach stage 2 to build this."}, Case{1, 2, 3, "alert:You need 4 wood."},
          Case{1, 2, 4, "confirm:Raise the Mine a level?"}}) {
        CloseDialogs();
        Pause();
        Shown().clear();
        // The screen stays open while the values change, so a tap has to judge by those of the
        // moment.
        mine_->level = c.level;
        GoToStage(c.stage);
        Have(0, c.wood);
        TapOn(Row(MineRow, "Button"));
        EXPECT_THAT(Shown(), ElementsAre(c.shown)) << "level " << c.level << ", stage " << c.stage;
    }
    EXPECT_EQ(mine_->level, 1) << "asking pays nothing";
}

TEST_F(BuildingSceneTest, GoldShortOnlyShowsAfterTheConfirmationAndPaysNothing) {
    GoToStage(2);
    // One gold short of 2000, with stage and wood met, so the shortage shows up after the
    // agreement.
    Have(1999, 4);
    OpenScreen(BuildingScene::Registration);
    Raise(MineRow);
    EXPECT_THAT(Shown(), ElementsAre("confirm:Raise the Mine a level?", "confirm:Not enough gold"));
    EXPECT_EQ(mine_->level, 1);
    EXPECT_EQ(data_->GetGold(), 1999);
    EXPECT_EQ(data_->GetWood(), 4);
    // The notice about the gold is itself a question, and agreeing to it opens the shop.
    Agree();
    EXPECT_EQ(Open<BuyGoldDialog>().size(), 1u) << "the gold notice leads to the gold shop";
}

TEST_F(BuildingSceneTest, ARaisePaysGoldAndWoodRaisesTheLevelAndCelebratesUntilTheNextRedraw) {
    GoToStage(2);
    Have(2500, 5);
    OpenScreen(BuildingScene::Registration);
    // Pays 2000 of the 2500 gold and 4 of the 5 wood, leaving 500 and 1. The row then shows the
    // 3000 gold needed to leave level 2.
    Raise(MineRow);
    EXPECT_EQ(mine_->level, 2);
    EXPECT_EQ(data_->GetGold(), 500);
    EXPECT_EQ(data_->GetWood(), 1);
    EXPECT_THAT(Shown(), ElementsAre("confirm:Raise the Mine a level?", "alert:The Mine is now Lv.2!"));
    EXPECT_THAT(ui_.Sounds().oneShots,
                ElementsAre(std::pair<std::string, float>{"Sounds/SE/Home/Build", 0.7f}));
    EXPECT_EQ(TextAt(Row(MineRow, "Name")), "Lv.2 Mine") << "every row redraws";
    EXPECT_EQ(TextAt(Row(MineRow, "NeedGold/Value")), "3000");
    ASSERT_NE(World().Find(BuildingCellView::BurstName), nullptr);

    // Asks for a redraw well before the burst's three seconds are over, so its removal here isn't
    // the timer's doing.
    BuildingCellView::renderObserver().OnNext(true);
    Step();
    EXPECT_EQ(World().Find(BuildingCellView::BurstName), nullptr) << "a redraw cuts the burst short";
}

TEST_F(BuildingSceneTest, TheBurstGoesAfterThreeSeconds) {
    GoToStage(2);
    Have(2500, 5);
    OpenScreen(BuildingScene::Registration);
    Raise(MineRow);
    // Still there at 2.5 s and gone by 3.1 s, which places the end around 3 s without depending on
    // the exact frame.
    StepSeconds(2.5);
    EXPECT_NE(World().Find(BuildingCellView::BurstName), nullptr);
    StepSeconds(0.6);
    EXPECT_EQ(World().Find(BuildingCellView::BurstName), nullptr);
}

TEST_F(BuildingSceneTest, BuildingTheDeckBuildingGivesASecondDeck) {
    // Exactly the cost of leaving level 0, so meeting a need without a surplus is enough. Stage 0
    // suffices, so no stage is set.
    Have(1000, 2);
    OpenScreen(BuildingScene::Registration);
    Raise(DeckRow);
    EXPECT_THAT(Shown(), ElementsAre("confirm:Build the Deck?", "alert:The Deck stands! (Lv.1)"));
    // One deck came from the fixture; the second comes with the building, which is added to the
    // player's data at level 1.
    EXPECT_EQ(data_->Decks().size(), 2u);
    ASSERT_NE(data_->GetBuilding(Building::Kind::Deck), nullptr);
    EXPECT_EQ(data_->GetBuilding(Building::Kind::Deck)->level, 1);
    EXPECT_EQ(TextAt(Row(DeckRow, "Name")), "Lv.1 Deck");
}

} // namespace
