/*
 * Drives the deck screen through taps and stepped time, then checks both the saved game and what
 * the rows show. A test fills the saved game with Own, builds the scene with Open, and reaches
 * rows and cards through accessors that look the views up again at each call. Taps go through the
 * fixture's UI helper and are followed by steps, because the screen redraws and animates as frames
 * pass. Own has to come before Open, and a second Open replaces the screen that earlier references
 * point into.
 */
#include "engine/preferences.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/list_view.h"
#include "engine/ui/scroll_rect.h"
#include "presentation/monster/monster_dialog.h"
#include "presentation/talk/talk_dialog.h"
#include "screens/deck/card_list_cell_view.h"
#include "screens/deck/card_select_cell_view.h"
#include "screens/deck/deck_panel.h"
#include "screens/deck/deck_scene.h"
#include "screens/deck/sort_panel.h"
#include "screens/home/switch_button.h"
#include "screens/screen_components.h"
#include "state/text/localize_master.h"
#include "tests/screens/screen_fixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Reads the whole file through stream iterators. A file that can't be opened gives an empty string
// rather than an error, so a wrong name shows up later, where the content is used.
std::string ShippedText(const std::string& file) {
    std::ifstream in(std::string(CASTLE_CARDS_CONTENT_DIR) + "/" + file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The deck screen as a scene change builds it from its shipped templates, on a 720x1280 screen over
// a saved game whose helps are all seen. Monsters are named "M0", "M1", ... in the order they
// are owned, the newest first.
class DeckSceneTest : public ScreenTest {
protected:
    // The base set-up comes first because content_, data_ and the world are used right after it.
    // The scene is registered here but built at Open, so a test can still change the saved game in
    // between.
    void SetUp() override {
        ScreenTest::SetUp();
        for (const char* folder : {"Prefabs/Deck", "Prefabs/Parts", "Prefabs/Scenes", "Sprites/Param"}) {
            content_.CopyFrom(CASTLE_CARDS_CONTENT_DIR, folder);
        }
        // The monster dialog's rarity names and stat icons, and the card frames.
        content_.Write("Resources/Localize/Equip", ShippedText("Resources/Localize/Equip.json"));
        // The folder copied above holds the sprites under this address; this writes the text of
        // the JSON file that lies beside the folder.
        content_.Write("Sprites/Param", ShippedText("Sprites/Param.json"));
        content_.Write("Sprites/Card", ShippedText("Sprites/Card.json"));
        // An atlas without sprites is enough for monster pictures, since the tests identify
        // monsters by name.
        content_.Write("Sprites/Monster", R"({"sprites": []})");
        screens::RegisterScreenComponents(engine::templates::GetComponentRegistry());
        // Sets all 64 bits, so every help counts as seen and no talk dialog opens over the screen.
        // The first-visit test overwrites this value before it opens the screen.
        data_->helpBit = static_cast<HelpBit>(~std::uint64_t{0});
        World().Scenes().Register("DeckScene", [](engine::World& world) {
            engine::templates::InstantiateAddress(world, "Prefabs/Scenes/DeckScene");
        });
    }

    // The defaults make all monsters alike, so a test spells out only the cost or rarity it is
    // about.
    struct Kind {
        int cost = 3;
        Monster::Rare rare = Monster::Rare::Normal;
    };
    // Owns one monster per kind and makes decks of the given monsters' indexes, the first current.
    void Own(const std::vector<Kind>& kinds, const std::vector<std::vector<int>>& decks) {
        data_->monsters.clear();
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            auto master = MonsterKind("M" + std::to_string(i), kinds[i].rare);
            master->cost = kinds[i].cost;
            // Inserting at the front gives the newest-first order: three kinds end up as M2, M1,
            // M0. An index therefore names a monster but is not its position in the list.
            data_->monsters.insert(data_->monsters.begin(), Owned(master));
        }
        data_->deckes.clear();
        for (const std::vector<int>& members : decks) {
            auto deck = std::make_shared<Deck>();
            for (const int member : members) {
                deck->AddMonster(*Monster(member));
            }
            data_->deckes.push_back(deck);
        }
        // At least one deck is required, because front() of an empty list is undefined. A test
        // that wants no deck members passes one empty deck instead.
        data_->SetCurrentDeck(data_->deckes.front());
    }
    // Puts the oldest monsters in the deck and leaves the newest free. Own(10, 8) makes a deck of
    // M0 to M7, and the free cards then read M9, M8.
    void Own(int owned, int inDeck) {
        std::vector<int> deck;
        for (int i = 0; i < inDeck; ++i) {
            deck.push_back(i);
        }
        Own(std::vector<Kind>(static_cast<std::size_t>(owned)), {deck});
    }
    // Looks the monster up by name, since its position shifts with each insertion. An index that
    // isn't owned gives null, which callers must not dereference. The method hides the class name
    // within the fixture, hence the ::Monster spelling.
    std::shared_ptr<::Monster> Monster(int index) const {
        for (const auto& monster : data_->monsters) {
            if (monster->Master()->name == "M" + std::to_string(index)) {
                return monster;
            }
        }
        return nullptr;
    }
    static std::string NameOf(const std::shared_ptr<::Monster>& monster) {
        return monster != nullptr ? monster->Master()->name : "-";
    }
    // Sorts the names so that decks compare by content, whatever slot each card has. The sort is
    // by text, which would put M10 before M2.
    std::vector<std::string> DeckNames(Deck& deck) const {
        std::vector<std::string> names;
        for (const auto& monster : deck.Monsters(*data_)) {
            names.push_back(NameOf(monster));
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Opens the screen as a scene change does and lets its rows and helps come.
    void Open() {
        // The canvas can be looked up only once the scene has been loaded and stepped. The
        // assertion below ends Open alone, not the test that called it.
        World().LoadScene("DeckScene");
        Step(2);
        engine::GameObject* canvas = World().Find("MainCanvas");
        screen_ = canvas != nullptr ? canvas->GetComponent<DeckScene>() : nullptr;
        ASSERT_NE(screen_, nullptr);
        Step(2);
    }
    engine::ui::ListView& List() { return *screen_->scrollView; }
    engine::ui::ScrollRect& Scroll() {
        return *screen_->scrollView->GetGameObject().GetComponent<engine::ui::ScrollRect>();
    }
    // The row must be in view and its view must carry a T, since the result is dereferenced even
    // after the expectation has failed. The reference belongs to the list's view, which may show
    // another row after scrolling.
    template <class T> T& RowView(int row) {
        engine::GameObject* view = List().ShownRow(row);
        EXPECT_NE(view, nullptr) << "row " << row << " is not in view";
        return *view->GetComponent<T>();
    }
    DeckPanel& Panel() { return RowView<DeckPanel>(0); }
    EditCard& Slot(int slot) { return *Panel().deckCards.at(static_cast<std::size_t>(slot)); }
    EditCard& Free(int row, int column) {
        // Rows count from the first card row, so row 0 here is list row PanelRows. A column past
        // the end of the row throws.
        return *RowView<CardListCellView>(DeckScene::PanelRows + row)
                    .rowCellViews.at(static_cast<std::size_t>(column));
    }
    ButtonArea& Area() { return *screen_->buttonArea; }
    // The names on the card rows, left to right and top to bottom; "-" for a hidden card.
    std::vector<std::string> FreeCards() {
        std::vector<std::string> names;
        // Stops at the first row without a view, so the result covers the rows in view and not the
        // whole collection.
        for (int row = DeckScene::PanelRows; List().ShownRow(row) != nullptr; ++row) {
            for (const auto& card : RowView<CardListCellView>(row).rowCellViews) {
                names.push_back(card->container->ActiveSelf() ? NameOf(card->monster) : "-");
            }
        }
        return names;
    }

    void TapCard(EditCard& card) {
        ui_.Tap(card.tapButton->GetGameObject());
        Step();
    }
    // Checks that the button is there and active in the hierarchy first, so a tap on a hidden
    // button is reported here instead of as a missing effect later.
    void TapButton(const engine::Ref<engine::ui::Button>& button) {
        ASSERT_TRUE(button && button->GetGameObject().ActiveInHierarchy());
        ui_.Tap(button->GetGameObject());
        Step();
    }
    // A card's pop-up and one of its buttons; the card pulses meanwhile.
    void Choose(EditCard& card, engine::Ref<engine::ui::Button> ButtonArea::*button) {
        // The button is passed as a pointer to member, so it is read from the pop-up after the tap
        // has opened it. The closing wait lets the pulse end and the buttons take another tap.
        TapCard(card);
        ASSERT_TRUE(Area().IsShown());
        TapButton(Area().*button);
        StepSeconds(1.1);
    }

    // Set by Open and owned by the loaded scene; loading another scene leaves it pointing at the
    // old screen until the next Open.
    DeckScene* screen_ = nullptr;
};

TEST_F(DeckSceneTest, TheListHasTheDeckAndSortRowsThenTheStartedCardRowsAndOneEmptyRow) {
    struct Case {
        int free;
        int rows;
    };
    // Four cards fill a row, and the rows are two panels, the started card rows and one empty row.
    // With 11 free that is 2 + 3 + 1 = 6; with none free, 2 + 0 + 1 = 3.
    for (const Case c : {Case{0, 3}, Case{4, 4}, Case{11, 6}}) {
        Own(8 + c.free, 8);
        Open();
        EXPECT_EQ(List().LiveRowCount() > 0, true);
        EXPECT_EQ(screen_->RowCount(), c.rows) << c.free << " free";
        // For 4 free cards the height is 2 * (420 + 60 + 135 * 2) = 1500 canvas units.
        EXPECT_FLOAT_EQ(Scroll().content->sizeDelta.y,
                        2 * (420 + 60 + 135.0f * static_cast<float>(c.rows - 2)))
            << c.free << " free: 420, 60 and 135 row units, two canvas units each";
        // The last row, in view on this screen from 4 free on, shows no card.
        if (c.free == 4) {
            EXPECT_THAT(FreeCards(), ElementsAre("M11", "M10", "M9", "M8", "-", "-", "-", "-"));
        }
    }
}

TEST_F(DeckSceneTest, AFreeCardsPopUpAddsItToAFreeSlot) {
    // Seven in the deck leave one of eight slots open, so adding needs no swap. The free cards are
    // M8 and M7, which makes the first one M8.
    Own(9, 7);
    Open();
    TapCard(Free(0, 0));
    EXPECT_TRUE(Area().addButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Area().removeButton->GetGameObject().ActiveSelf()) << "not in the deck: add, no remove";
    TapButton(Area().addButton);
    EXPECT_FALSE(Area().IsShown());
    const auto deck = data_->CurrentDeck();
    EXPECT_EQ(deck->Monsters(*data_).size(), 8u);
    EXPECT_TRUE(deck->IsJoinMonster(*Monster(8)));
    // The deck is already changed after the tap; the rows are read one step later, once the list
    // has been drawn again.
    Step();
    EXPECT_EQ(screen_->RowCount(), 4) << "M7 is the last free card";
    EXPECT_EQ(RowView<SortPanel>(1).notUseCardCountText->GetText(), "Cards outside the deck: 1");
}

TEST_F(DeckSceneTest, AddingToAFullDeckSwapsOutTheTappedSlotOnceTheCardHasFlownIn) {
    // A full deck of M0 to M7 leaves M9 and M8 free in that order, so column 1 holds M8.
    Own(10, 8);
    Open();
    Choose(Free(0, 1), &ButtonArea::addButton);
    ASSERT_TRUE(screen_->IsSwapMode());
    EXPECT_EQ(NameOf(screen_->selectMonster), "M8");
    EXPECT_EQ(screen_->RowCount(), 3) << "the deck, the sort bar and the swap row only";
    EXPECT_FLOAT_EQ(screen_->RowHeight(2), 200);
    CardSelectCellView& swap = RowView<CardSelectCellView>(2);
    EXPECT_EQ(NameOf(swap.editCard->monster), "M8");

    // Read before the tap, because the slot shows another card after the swap. The test doesn't
    // assume which monster slot 3 holds.
    const std::string leaving = NameOf(Slot(3).monster);
    // The flying copy is added under the same parent as the chosen card, so the parent's second
    // child is the copy.
    engine::GameObject& holder = *swap.editCard->GetGameObject().Parent();
    TapCard(Slot(3));
    ASSERT_EQ(holder.Children().size(), 2u) << "a copy flies";
    engine::GameObject& copy = *holder.Children()[1];
    const float startY = copy.GetTransform().localPosition.y;
    EXPECT_FALSE(swap.editCard->GetGameObject().ActiveSelf());
    // If slot 3 held M3, then M3 must still be in the deck while the copy flies; for another
    // monster this line holds by itself.
    EXPECT_TRUE(data_->CurrentDeck()->IsJoinMonster(*Monster(3)) || leaving != "M3");
    // A quarter second catches the copy on its way, well above its start but not arrived. After
    // 0.6 seconds in total the swap must be done.
    StepSeconds(0.25);
    EXPECT_GT(copy.GetTransform().localPosition.y, startY + 100);
    EXPECT_FALSE(data_->CurrentDeck()->IsJoinMonster(*Monster(8))) << "not before the card arrives";
    StepSeconds(0.35);
    const auto deck = data_->CurrentDeck();
    EXPECT_TRUE(deck->IsJoinMonster(*Monster(8)));
    EXPECT_EQ(deck->Monsters(*data_).size(), 8u);
    EXPECT_THAT(DeckNames(*deck), ::testing::Not(::testing::Contains(leaving)));
    EXPECT_FALSE(screen_->IsSwapMode());
    // M9 and the card swapped out are free now, which is one card row: 2 + 1 + 1 = 4.
    EXPECT_EQ(screen_->RowCount(), 4);
}

TEST_F(DeckSceneTest, CancellingTheSwapLeavesTheDeckAsItWas) {
    Own(9, 8);
    Open();
    const std::vector<std::string> before = DeckNames(*data_->CurrentDeck());
    Choose(Free(0, 0), &ButtonArea::addButton);
    ASSERT_TRUE(screen_->IsSwapMode());
    // Here the swap row's own button is tapped instead of a deck slot, which is the way out of
    // swap mode without a change.
    TapButton(RowView<CardSelectCellView>(2).tapButton);
    EXPECT_FALSE(screen_->IsSwapMode());
    EXPECT_EQ(DeckNames(*data_->CurrentDeck()), before);
    EXPECT_EQ(screen_->RowCount(), 4);
}

TEST_F(DeckSceneTest, SwitchingDecksLeavesSwapModeSoTheOtherDeckNeitherDoublesNorLosesACard) {
    // Deck 1: M0 to M7; deck 2: M2 to M9, M8 among them.
    Own(std::vector<Kind>(10), {{0, 1, 2, 3, 4, 5, 6, 7}, {2, 3, 4, 5, 6, 7, 8, 9}});
    Open();
    Choose(Free(0, 1), &ButtonArea::addButton);
    ASSERT_EQ(NameOf(screen_->selectMonster), "M8");
    // The selector button is reached through its game object because TapButton takes a reference
    // to the Button component.
    TapButton(engine::Ref<engine::ui::Button>(
        Panel().deckButtons[1]->GetGameObject().GetComponent<engine::ui::Button>()));
    Step();
    ASSERT_EQ(data_->CurrentDeck(), data_->deckes[1]);
    EXPECT_FALSE(screen_->IsSwapMode());
    // If swap mode were still on, this tap would bring M8 into a deck that already has it. The
    // second waited below is longer than the 0.6 seconds a swap needs.
    TapCard(Slot(0));
    StepSeconds(1);
    const auto deck = data_->deckes[1];
    EXPECT_THAT(DeckNames(*deck), ElementsAre("M2", "M3", "M4", "M5", "M6", "M7", "M8", "M9"));
    // The stored ids are counted too, apart from the monsters they resolve to, so a doubled or
    // lost id is noticed.
    EXPECT_EQ(deck->monsterIds.size(), 8u);
}

TEST_F(DeckSceneTest, RemovingTheLastButOneCardLeavesOneAndFreesTheOther) {
    Own({Kind{2}, Kind{5}, Kind{3}}, {{0, 1}});
    Open();
    // Only the deck counts: (2 + 5) / 2 = 3.5, without the free monster's cost of 3.
    EXPECT_EQ(Panel().avgText->GetText(), "Average cost 3.5");
    EditCard& slot = Slot(0);
    // Taken from the slot before the removal, since the remaining card moves up into slot 0
    // afterwards.
    const std::string removed = NameOf(slot.monster);
    TapCard(slot);
    EXPECT_TRUE(Area().removeButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Area().addButton->GetGameObject().ActiveSelf());
    TapButton(Area().removeButton);
    Step();
    const auto deck = data_->CurrentDeck();
    ASSERT_EQ(deck->Monsters(*data_).size(), 1u);
    EXPECT_NE(NameOf(deck->Monsters(*data_)[0]), removed);
    EXPECT_EQ(NameOf(Slot(0).monster), NameOf(deck->Monsters(*data_)[0]));
    EXPECT_FALSE(Slot(1).container->ActiveSelf());
    EXPECT_THAT(FreeCards(), ::testing::Contains(removed));
    // M2 was free from the start and the removed card joins it, so two are outside.
    EXPECT_EQ(RowView<SortPanel>(1).notUseCardCountText->GetText(), "Cards outside the deck: 2");
}

TEST_F(DeckSceneTest, TheAverageCostHasOneDecimalAndAPointInEveryLanguage) {
    Own({Kind{3}, Kind{4}, Kind{4}}, {{0, 1, 2}, {}});
    // Spanish writes decimals with a comma, which makes it a good check for the point. The
    // language and its texts are set before Open so that the screen is built with them.
    Localization::SetCurrentLanguage(Language::Spanish);
    LocalizeMaster::ReflashAll();
    Open();
    EXPECT_EQ(Panel().avgText->GetText(), "Coste medio 3.7");
    data_->SetCurrentDeck(data_->deckes[1]);
    // The current deck was changed in the data directly and not through a button, so the redraw is
    // asked for by hand.
    DeckScene::RenderDeck().OnNext(true);
    Step();
    EXPECT_EQ(Panel().avgText->GetText(), "Coste medio 0");

    struct Case {
        std::vector<int> costs;
        const char* text;
    };
    // The averages behind the texts are 11 / 3 = 3.67, none, 4, 7 / 4 = 1.75 and 79 / 8 = 9.875.
    // An empty deck reads a bare 0 and avoids a division by zero, while a whole average keeps its
    // decimal.
    for (const Case& c : {Case{{3, 4, 4}, "3.7"}, Case{{}, "0"}, Case{{4}, "4.0"}, Case{{1, 2, 2, 2}, "1.8"},
                          Case{{10, 10, 10, 10, 10, 10, 10, 9}, "9.9"}}) {
        EXPECT_EQ(DeckPanel::CostAverageText(c.costs), c.text) << c.text;
    }
}

TEST_F(DeckSceneTest, TheSelectorShowsFromTwoDecksOnWithTheCurrentDeckOn) {
    Own(8, 8);
    Open();
    EXPECT_TRUE(Panel().deckNamePanel->ActiveSelf());
    EXPECT_FALSE(Panel().deckChangePanel->ActiveSelf()) << "one deck: no selector";

    Own(std::vector<Kind>(8), {{0, 1}, {2, 3}, {4}});
    // Own makes the first deck current; choosing the second before Open shows that the selector
    // follows the saved game and not the first button.
    data_->SetCurrentDeck(data_->deckes[1]);
    Open();
    EXPECT_FALSE(Panel().deckNamePanel->ActiveSelf());
    ASSERT_TRUE(Panel().deckChangePanel->ActiveSelf());
    // Fetches the panel anew at each call, so the same lambda serves before and after the deck
    // change. Buttons beyond the number of decks are hidden.
    const auto states = [this] {
        std::vector<std::string> shown;
        for (const auto& button : Panel().deckButtons) {
            shown.push_back(!button->GetGameObject().ActiveSelf() ? "hidden"
                            : button->Enable()                    ? "on"
                                                                  : "off");
        }
        return shown;
    };
    EXPECT_THAT(states(), ElementsAre("off", "on", "off", "hidden", "hidden", "hidden", "hidden"));
    EXPECT_EQ(Panel().deckButtons[2]->text->GetText(), "3");
    TapButton(engine::Ref<engine::ui::Button>(
        Panel().deckButtons[2]->GetGameObject().GetComponent<engine::ui::Button>()));
    Step();
    EXPECT_EQ(data_->CurrentDeck(), data_->deckes[2]);
    EXPECT_THAT(states(), ElementsAre("off", "off", "on", "hidden", "hidden", "hidden", "hidden"));
    // The third deck holds M4 alone, so the first slot shows it and the second is hidden.
    EXPECT_EQ(NameOf(Slot(0).monster), "M4");
    EXPECT_FALSE(Slot(1).container->ActiveSelf());
}

TEST_F(DeckSceneTest, TheSortOrderIsKeptInThePreferencesAcrossARestart) {
    // Equal costs leave rarity as the difference between the kinds, so the expected order M1, M2,
    // M0 can't come from the cost.
    Own({Kind{3, Monster::Rare::Normal}, Kind{3, Monster::Rare::SuperRare}, Kind{3, Monster::Rare::Rare}},
        {{}});
    // A new preferences object on the same path stands for the next run of the program; what it
    // knows of the earlier run must come from the saved file.
    const auto restart = [] {
        return std::make_unique<engine::FilePreferences>(FileUtils::persistentDataPath);
    };
    auto preferences = restart();
    // The engine gets a raw pointer while the test keeps ownership, so the object must outlive its
    // use by the engine.
    engine::SetPreferences(preferences.get());
    Open();
    EXPECT_EQ(RowView<SortPanel>(1).sortText->GetText(), "By level");
    TapButton(RowView<SortPanel>(1).sortButton);
    Step();
    EXPECT_EQ(RowView<SortPanel>(1).sortText->GetText(), "Rarest first");
    EXPECT_THAT(FreeCards(), ElementsAre("M1", "M2", "M0", "-", "-", "-", "-", "-"));
    ASSERT_TRUE(preferences->Save()) << "as the program does when it is left";

    // Leaves the deck screen before the preferences are exchanged, so the next Open builds it anew
    // with the reloaded ones.
    World().LoadScene("Empty");
    Step();
    preferences = restart();
    engine::SetPreferences(preferences.get());
    Open();
    EXPECT_EQ(RowView<SortPanel>(1).sortText->GetText(), "Rarest first");
    EXPECT_THAT(FreeCards(), ElementsAre("M1", "M2", "M0", "-", "-", "-", "-", "-"));
    World().LoadScene("Empty");
    Step();
    // Gives the engine the fixture's preferences back before the local object is destroyed at the
    // end of the test.
    engine::SetPreferences(&preferences_);
}

TEST_F(DeckSceneTest, OpeningTheScreenRaisesEachDueMonsterOneLevel) {
    Own(9, 8);
    // Enough cards for two levels: 2 to leave level 1, 5 more to leave level 2.
    Monster(8)->count = 7;
    // One card is short of the two needed, so this monster must stay at level 1.
    Monster(0)->count = 1;
    Open();
    // The first level costs 2 of the 7 cards and leaves 5. That is enough for the next level as
    // well, yet one opening raises a monster by one level, so the card reads 5 / 5.
    EXPECT_EQ(Monster(8)->Level(), 2);
    EXPECT_EQ(Monster(8)->Count(), 5);
    EXPECT_EQ(Monster(0)->Level(), 1);
    EXPECT_EQ(Free(0, 0).levelText->GetText(), "Lv. 2");
    EXPECT_EQ(Free(0, 0).countText->GetText(), "5 / 5");
}

TEST_F(DeckSceneTest, TheDetailOpensTheMonsterDialogAndClearsTheNewMarkForTheNextSave) {
    Own(9, 8);
    Open();
    EditCard& card = Free(0, 0);
    ASSERT_TRUE(card.newMarkFlg->ActiveSelf());
    // Clears the pending-save state, so that IsSave below can be true only through what opening
    // the detail did.
    MarkClean(*Monster(8));
    Choose(card, &ButtonArea::detailButton);
    ASSERT_EQ(ui_.Open<MonsterDialog>().size(), 1u);
    EXPECT_EQ(ui_.Newest<MonsterDialog>()->monster, Monster(8));
    EXPECT_FALSE(Monster(8)->newFlg);
    EXPECT_TRUE(Monster(8)->IsSave());
    EXPECT_FALSE(card.newMarkFlg->ActiveSelf());
    EXPECT_FALSE(Area().IsShown());
}

TEST_F(DeckSceneTest, ThePopUpClosesOnATapElsewhereAndWhenItsCardScrollsAway) {
    // Forty free cards make ten card rows, far more than fit on the screen, so the list can scroll
    // a row out of view.
    Own(48, 8);
    Open();
    TapCard(Free(0, 2));
    ASSERT_TRUE(Area().IsShown());
    TapAt({360, 100});
    EXPECT_FALSE(Area().IsShown()) << "a tap on the header";

    // Gives the card's button time to take another tap.
    StepSeconds(1.1);
    TapCard(Free(0, 2));
    ASSERT_TRUE(Area().IsShown());
    const std::shared_ptr<::Monster> chosen = Area().editCard->monster;
    // Jumps far enough for the list to reuse the tapped card's view for another row, which must
    // close the pop-up instead of leaving it on a different monster.
    Scroll().SetNormalizedPosition({0, 0});
    Step(3);
    EXPECT_FALSE(Area().IsShown()) << "its card's view now shows another row";
    const auto deck = data_->CurrentDeck();
    EXPECT_EQ(deck->Monsters(*data_).size(), 8u);
    EXPECT_NE(chosen, nullptr);
}

TEST_F(DeckSceneTest, TheFirstVisitExplainsTheScreenAndTheDeckEditHelpFollowsTheFullCollection) {
    struct Case {
        HelpBit seen;
        HelpBit shown;
    };
    // The deck edit help needs both the first help seen and the full-collection bit set. With the
    // first help alone, nothing opens.
    for (const Case c : {Case{HelpBit::None, HelpBit::ShowDeck},
                         Case{HelpBit::ShowDeck | HelpBit::GetMaxCard, HelpBit::DeckEdit},
                         Case{HelpBit::ShowDeck, HelpBit::None}}) {
        data_->helpBit = c.seen;
        Own(8, 8);
        Open();
        // The help waits a number of frames after the screen has opened, so checking sooner would
        // find no dialog even in the cases that expect one.
        Step(DeckScene::HelpDelayFrames);
        Settle();
        EXPECT_EQ(ui_.Open<TalkDialog>().size(), c.shown == HelpBit::None ? 0u : 1u);
        if (c.shown != HelpBit::None) {
            // Showing the help also records it as seen, so it won't be due at the next visit.
            EXPECT_TRUE(data_->IsShowHelp(c.shown));
        }
        // Dialogs left open would be counted in the next case.
        CloseDialogs();
    }
}

} // namespace
