/*
 * Opens the ranking board over a recorded ranking service, hands it made-up entries and checks the
 * rows, the deck dialog behind a row and the battle that follows. An entry passes from the
 * answered list into the dialog's contents, from there into a row's cell, and on a challenge into
 * the static opponent that the battle scene reads. The board asks for its entries once it is open,
 * so a test has to step time before it can answer.
 */
#include "battle/scene/battle_scene.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/scroll_rect.h"
#include "presentation/dialog/alert_dialog.h"
#include "presentation/dialog/confirm_dialog.h"
#include "screens/ranking/rank_cell_view.h"
#include "screens/ranking/ranking_deck_dialog.h"
#include "screens/ranking/ranking_dialog.h"
#include "state/startup/scene_watcher.h"
#include "tests/screens/screen_fixture.h"

#include <fstream>
#include <gmock/gmock.h>
#include <iterator>

namespace {

using ::testing::IsEmpty;

// Uses one id as message key, user id and name, so a row can be traced back by any of them. The
// default of eight monsters makes a deck that can be fought, and a smaller size makes one that
// cannot.
std::shared_ptr<Rank> Poster(const std::string& id, int attacks, std::size_t deckSize = 8) {
    auto rank = std::make_shared<Rank>();
    rank->messageKey = id;
    rank->userId = id;
    rank->name = id;
    rank->attacks = attacks;
    rank->maxAttacks = attacks;
    rank->castleLeve = 5;
    for (std::size_t i = 0; i < deckSize; ++i) {
        rank->decks.push_back({"Goblin", 3});
    }
    return rank;
}

class RankingDialogTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        for (const char* folder : {"Assets/Scenes/Dialog/Main", "Prefabs/Ranking", "Sprites/Ranking"}) {
            content_.CopyFrom(CASTLE_CARDS_CONTENT_DIR, folder);
        }
        // The card frames' atlas the rows' cards name.
        std::ifstream atlas(std::string(CASTLE_CARDS_CONTENT_DIR) + "/Sprites/Card.json");
        content_.Write("Sprites/Card",
                       {std::istreambuf_iterator<char>(atlas), std::istreambuf_iterator<char>()});
        // Both dialogs are registered before any test opens one, so that their templates can find
        // the component classes.
        RankingDialog::Registration.registerComponents(engine::templates::GetComponentRegistry());
        RankingDeckDialog::Registration.registerComponents(engine::templates::GetComponentRegistry());
    }
    // Opens the board and answers its ask with these entries.
    RankingDialog& OpenBoard(services::RankList board) {
        RankingDialog::Show(World());
        StepSeconds(0.5);
        // One ask is expected at every opening, also when a test opens several boards in turn,
        // because each earlier one has been answered.
        EXPECT_EQ(ranking_.BoardAsks(), 1);
        ranking_.AnswerBoard(std::move(board));
        Settle();
        Step(2);
        return *ui_.Newest<RankingDialog>();
    }
    // Reads the dialog's list and not its cells, so rows scrolled out of view count too.
    std::vector<std::string> RowIds(const RankingDialog& dialog) {
        std::vector<std::string> ids;
        for (const auto& rank : dialog.contents) {
            ids.push_back(rank->userId);
        }
        return ids;
    }
    // Rows count from 0, so the fifth place is row 4. Inactive views are passed over even when
    // their name fits, and a row without an active view gives null.
    RankCellView* Cell(RankingDialog& dialog, int row) {
        const std::string name = "RankCellView " + std::to_string(row);
        const auto* scroll = dialog.scroller->GetGameObject().GetComponent<engine::ui::ScrollRect>();
        for (engine::GameObject* view : scroll->content->GetGameObject().Children()) {
            if (view->Name() == name && view->ActiveSelf()) {
                return view->GetComponent<RankCellView>();
            }
        }
        return nullptr;
    }
};

TEST_F(RankingDialogTest, ThePlayersRowStandsBeforeTheFirstEntryWithNoMoreStages) {
    struct Case {
        int playerAttacks;
        std::vector<std::string> rows;
    };
    // With 10 stages the player ties with b and goes ahead of it. With 0 no entry has as few, so
    // there is no row, although the player reached stage 10 in the case before: the current stage
    // decides, not the best one.
    const Case cases[] = {
        {10, {"a", "player-1", "b", "c"}},
        {0, {"a", "b", "c"}},
        {18, {"player-1", "a", "b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playerAttacks);
        GoToStage(c.playerAttacks);
        RankingDialog& dialog = OpenBoard({Poster("a", 15), Poster("b", 10), Poster("c", 5)});
        EXPECT_EQ(RowIds(dialog), c.rows);
        dialog.Close();
        // Gives the closed dialog time to go, so that the next OpenBoard() finds its own as the
        // newest.
        StepSeconds(1);
    }
    GoToStage(12);
    EXPECT_THAT(RowIds(OpenBoard({})), IsEmpty()) << "an empty board has no row, not even the player's";
}

TEST_F(RankingDialogTest, ARowShowsItsPlaceNameStagesWinsAndMarks) {
    GoToStage(8);
    data_->rankBattleWinList = std::vector<std::string>{"beaten", "avenger"};
    auto avenger = Poster("avenger", 11);
    // The player once beat this poster, but the poster's own list now names the player. The later
    // defeat wins: the row gets the lose mark, and the poster drops out of the player's saved
    // wins.
    avenger->winList = {"player-1"};
    RankingDialog& dialog =
        OpenBoard({Poster("beaten", 12), avenger, Poster("c", 10), Poster("d", 9), Poster("e", 7)});
    RankCellView* first = Cell(dialog, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->rankImage->GetGameObject().ActiveSelf());
    // First place is shown by a sprite and its number is hidden. The fifth row below does the
    // reverse.
    EXPECT_EQ(first->rankImage->sprite, first->rank1Sprite);
    EXPECT_FALSE(first->rankText->GetGameObject().ActiveSelf());
    EXPECT_EQ(first->attackText->GetText(), "Stages: 12/12");
    EXPECT_EQ(first->winText->GetText(), "Wins: 0");
    EXPECT_TRUE(first->winMark->ActiveSelf());
    EXPECT_FALSE(first->loseMark->ActiveSelf());
    // Names are shown literally, so markup typed into one does not change how it looks.
    EXPECT_FALSE(first->nameText->supportRichText);

    RankCellView* second = Cell(dialog, 1);
    EXPECT_TRUE(second->loseMark->ActiveSelf());
    EXPECT_FALSE(second->winMark->ActiveSelf());
    EXPECT_EQ(*data_->rankBattleWinList, std::vector<std::string>{"beaten"})
        << "the avenger's loss is erased";

    // The player's 8 stages fall between d with 9 and e with 7, after four entries.
    RankCellView* fifth = Cell(dialog, 4);
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(fifth->rank->userId, "player-1");
    EXPECT_EQ(fifth->nameText->color, RankCellView::OwnColor);
    EXPECT_TRUE(fifth->rankText->GetGameObject().ActiveSelf());
    EXPECT_EQ(fifth->rankText->GetText(), "5");
}

TEST_F(RankingDialogTest, OnlyAFullDeckOpensAndItsBattleFightsThatDeck) {
    GoToStage(12);
    RankingDialog& dialog = OpenBoard({Poster("seven", 30, 7), Poster("rival", 20)});
    ui_.Tap(Cell(dialog, 0)->deckButton->GetGameObject());
    StepSeconds(0.5);
    EXPECT_EQ(ui_.Newest<RankingDeckDialog>(), nullptr) << "seven monsters cannot be fought";
    // Waits out the buttons' one-click-per-second throttle. A second tap sent too early would be
    // ignored and look like a refused deck.
    StepSeconds(1);
    ui_.Tap(Cell(dialog, 1)->deckButton->GetGameObject());
    StepSeconds(0.5);
    RankingDeckDialog* deck = ui_.Newest<RankingDeckDialog>();
    ASSERT_NE(deck, nullptr);
    EXPECT_EQ(deck->limitAttackCountText->GetText(), "30/30");

    SceneWatcher::EnableAdBanner = true;
    ui_.Tap(deck->battleButton->GetGameObject());
    Settle();
    ASSERT_EQ(scenes_.loads.size(), 1u);
    EXPECT_EQ(scenes_.loads[0].scene, "BattleScene");
    EXPECT_FLOAT_EQ(scenes_.loads[0].fadeSeconds, 0.3f);
    // The opponent is handed over in a static, filled from the tapped row: castle level 5 and
    // eight monsters, just as Poster() made them.
    ASSERT_TRUE(BattleScene::OtherRank);
    EXPECT_EQ(BattleScene::OtherRank->userId, "rival");
    EXPECT_EQ(BattleScene::OtherRank->castleLevel, 5);
    EXPECT_EQ(BattleScene::OtherRank->deck.size(), 8u);
    EXPECT_FALSE(SceneWatcher::EnableAdBanner);
    // A ranking battle costs one attack from the same count as a stage battle, 30 down to 29.
    EXPECT_EQ(Castle().LimitAttackCount(), 29);
}

// The ask is already out when the board closes, and a second later the dialog is gone. The answer
// must then neither touch the closed dialog nor bring a new one up.
TEST_F(RankingDialogTest, AClosedBoardIgnoresItsLateAnswer) {
    RankingDialog::Show(World());
    StepSeconds(0.5);
    ui_.Newest<RankingDialog>()->Close();
    StepSeconds(1);
    ranking_.AnswerBoard(services::RankList{Poster("a", 3)});
    Settle();
    EXPECT_EQ(ui_.Newest<RankingDialog>(), nullptr);
}

} // namespace
