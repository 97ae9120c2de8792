/*
 * Drives the chest row and the purchase dialog through a simulated game and checks what the player
 * sees against what the game state holds. SetUp lays out the content, sets the gold and reaches
 * the stage; a test then builds a chest, opens its dialog and queues the random numbers the
 * purchase will consume before it taps a buy button. Payment and cards are checked straight after
 * the tap, the display only once simulated seconds have passed. The numbers are taken in queue
 * order, so a purchase's draws must be queued ahead of its card flights.
 */
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/rect_transform.h"
#include "screens/main/buy_chest_dialog.h"
#include "screens/main/chest_cell_view.h"
#include "screens/main/main_scene.h"
#include "state/masters/chest_master.h"
#include "state/rules/chest_draw.h"
#include "state/util/color_extension.h"
#include "tests/screens/screen_fixture.h"
#include "tests/support/scripted_random.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The chest row's cells and the chest dialog as the shipped templates build them, over a game at
// stage 10 with 100000 gold whose stage castles field two normal monsters. The chance is scripted.
class ChestDialogTest : public ScreenTest {
protected:
    // Gold at the start of each test; expected balances are written as this amount less the price,
    // so they hold if it changes, as long as it still covers ten cards (10450).
    static constexpr int StartGold = 100000;

    void SetUp() override {
        ScreenTest::SetUp();
        for (const char* folder : {"Prefabs/Parts", "Sprites/Chest", "Sprites/Animation",
                                   "Assets/Model/Animation", "Assets/Model/BGM/Effect", "Sounds/SE"}) {
            content_.CopyFrom(CASTLE_CARDS_CONTENT_DIR, folder);
        }
        // The atlas description lies beside the folder as Chest.json but is stored under the name
        // without its extension. It is read whole, and a file that cannot be opened would give an
        // empty string here rather than an error.
        std::ifstream atlas(std::string(CASTLE_CARDS_CONTENT_DIR) + "/Sprites/Chest.json");
        content_.Write("Sprites/Chest",
                       {std::istreambuf_iterator<char>(atlas), std::istreambuf_iterator<char>()});
        // The order of the two monsters matters: a scripted pick of 0 takes the first, the slime,
        // whose cost of 2 is what the revealed cards are expected to show.
        content_.Write("Assets/Model/CastleMaster/Keep.asset", R"({"castleLevel": 3, "monsterGroups": [
            {"useCost": 2, "monsterDatas": [{"monsterMaster": "Assets/Model/Monster/Slime.asset"},
                                            {"monsterMaster": "Assets/Model/Monster/Bat.asset"}]}]})");
        content_.Write("Assets/Model/Monster/Slime.asset", R"({"cost": 2})");
        content_.Write("Assets/Model/Monster/Bat.asset", R"({"cost": 3})");
        MainScene::Registration.registerComponents(engine::templates::GetComponentRegistry());
        data_->EnsureLiveDeck();
        // Adds the difference rather than a fixed sum, so the balance ends at StartGold whatever
        // the base fixture granted.
        data_->AddGold(StartGold - data_->GetGold(), true);
        GoToStage(10);
        data_->helpBit = static_cast<HelpBit>(~std::uint64_t{0});
    }

    // A chest costing 1000 gold, or basePrayer prayers when that is above zero, with the gold
    // price rising by 10 for each one bought. SetSuperRare comes after the two rates because it
    // derives the third from them: 100 - 75 - 25 leaves 0.
    static std::shared_ptr<ChestMaster> Chest(const std::string& name, int needAttacks, int basePrayer = 0) {
        auto chest = std::make_shared<ChestMaster>(1000, basePrayer, 10);
        chest->name = name;
        chest->needAttacks = needAttacks;
        chest->normalRate = 75;
        chest->rareRate = 25;
        chest->SetSuperRare();
        return chest;
    }
    // The wait belongs to the helper because the tests read texts and tap buttons as soon as it
    // returns.
    BuyChestDialog& Open(const std::shared_ptr<ChestMaster>& chest) {
        BuyChestDialog::Show(World(), chest);
        // Opened, filled in, and the chest has dropped in.
        ui_.Seconds(1.5);
        BuyChestDialog* dialog = ui_.Newest<BuyChestDialog>();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    // One normal card of the slime: the roll, no catch-up, the pick.
    void QueueSlimeCard() { random_.Queue({0, 99, 0}); }
    // The flight of a card: its side and distance.
    void QueueFlight() { random_.Queue({0, 150}); }
    // Packs level and count into one number so that one comparison checks both: 101 is level 1
    // with 1 card. An unowned slime gives 0.
    int SlimeCards() {
        for (const auto& monster : data_->monsters) {
            if (monster->Master() != nullptr && monster->Master()->name == "Slime") {
                return monster->Level() * 100 + monster->Count();
            }
        }
        return 0;
    }
    // An empty reference counts as not active, and so does an object that is itself on but lies
    // under a parent that is off.
    static bool Active(const engine::Ref<engine::GameObject>& object) {
        return object && object->ActiveInHierarchy();
    }
    template <class T> static bool Active(const engine::Ref<T>& component) {
        return component && component->GetGameObject().ActiveInHierarchy();
    }

    // Both sides of a comparison must come from here, since screen rectangles can be compared
    // across different parents while local positions cannot.
    static engine::Rect ScreenRectOf(const engine::GameObject& object) {
        const auto* rect = object.GetComponent<engine::ui::RectTransform>();
        return rect != nullptr ? rect->ScreenRect() : engine::Rect{};
    }
    // Touching the edge still counts as inside.
    static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
               inner.y + inner.height <= outer.y + outer.height;
    }
    // The comparisons are strict, so cards that merely share an edge do not overlap: with one
    // spanning x 0 to 10 and the next starting at 10, 10 < 10 fails.
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }

    // Holds the numbers the draws and flights will take. A Remaining() of 0 at the end of a test
    // shows that the purchase used as many as were queued.
    support::ScriptedRandom random_;
};

// The game stands at stage 10, so a chest needing 10 is open and one needing 11 is locked. The
// locked one hides its price behind a dash, and a tap on it raises the alert instead of calling
// the callback.
TEST_F(ChestDialogTest, TheRowShowsPricesAndLocksAndOpensOnlyAnOpenChest) {
    struct Case {
        std::shared_ptr<ChestMaster> chest;
        bool locked;
        std::string price;
        std::string color;
    };
    const Case cases[] = {{Chest("Chest1", 10), false, "1000", "#FFFFFF"},
                          {Chest("Chest2", 11), true, "-", "#FFFFFF"},
                          {Chest("Chest5", 4, 60), false, "60", "#BB4BE7"}};
    for (const Case& c : cases) {
        engine::GameObject* cell =
            engine::templates::InstantiateAddress(World(), "Prefabs/Parts/ChestCell", canvas_);
        ASSERT_NE(cell, nullptr);
        Step();
        auto* view = cell->GetComponent<ChestCellView>();
        std::vector<std::string> opened;
        view->Render(c.chest, [&opened](const auto& chest) { opened.push_back(chest->name); });
        EXPECT_EQ(view->IsLock(), c.locked) << c.chest->name;
        EXPECT_EQ(Active(view->lockPanel), c.locked) << c.chest->name;
        EXPECT_EQ(view->chestPriceText->GetText(), c.price) << c.chest->name;
        EXPECT_EQ(view->chestPriceText->color, ColorExtension::ToHex(c.color)) << c.chest->name;
        // Notices are cleared just before the tap, so what is compared below comes from this tap
        // alone.
        Shown().clear();
        ui_.Tap(view->button->GetGameObject());
        Settle();
        EXPECT_EQ(opened, c.locked ? std::vector<std::string>{} : std::vector<std::string>{c.chest->name});
        EXPECT_EQ(Shown(), c.locked ? std::vector<std::string>{"alert:This chest opens at stage 11."}
                                    : std::vector<std::string>{});
        CloseDialogs();
        World().Destroy(*cell);
    }
}

// The purchase is counted on the castle directly, without telling the row. The old price right
// afterwards and 1010 after 2.1 seconds show that the row refreshes itself by time and not at the
// moment of purchase.
TEST_F(ChestDialogTest, TheRowFollowsPurchasesWithinTwoSeconds) {
    engine::GameObject* cell =
        engine::templates::InstantiateAddress(World(), "Prefabs/Parts/ChestCell", canvas_);
    Step();
    auto* view = cell->GetComponent<ChestCellView>();
    const auto chest = Chest("Chest1", 10);
    view->Render(chest, {});
    data_->castle.AddBuyChestCount(*chest);
    EXPECT_EQ(view->chestPriceText->GetText(), "1000");
    ui_.Seconds(2.1);
    EXPECT_EQ(view->chestPriceText->GetText(), "1010");
}

// The super rare rate is what the other two leave of 100. The counter is added only when that rate
// is above 0 and the count is not 0: 60 and 30 leave 10%, shown with [5/100] at count 5 and bare
// at 0. At 100% the text says the counter stays unchanged, and at 0% a count of 5 is left out.
TEST_F(ChestDialogTest, TheSuperRareRateCarriesTheCounterOnlyWhileItCanCount) {
    struct Case {
        int normalRate;
        int rareRate;
        int counter;
        std::string superRare;
    };
    const Case cases[] = {{0, 0, 5, "100% <size=30><color=grey>[counter unchanged]</color></size>"},
                          {60, 30, 5, "10% <size=30><color=grey>[5/100]</color></size>"},
                          {60, 30, 0, "10%"},
                          {75, 25, 5, "0%"}};
    for (const Case& c : cases) {
        auto chest = Chest("Chest1", 10);
        chest->normalRate = c.normalRate;
        chest->rareRate = c.rareRate;
        // Chest() has already derived the super rare rate from 75 and 25, so it must be derived
        // again from the case's own rates.
        chest->SetSuperRare();
        data_->castle.buyMissingSuperRareCardCount = c.counter;
        BuyChestDialog& dialog = Open(chest);
        EXPECT_EQ(dialog.superRareText->GetText(), c.superRare);
        CloseDialogs();
    }
}

// No simulated time passes between the tap and the first checks, so payment, card and purchase
// count cannot depend on the animation. The later checks see the finished reveal and the same
// balance.
TEST_F(ChestDialogTest, ASingleCardIsPaidAndGrantedAtOnceThenRevealed) {
    BuyChestDialog& dialog = Open(Chest("Chest1", 10));
    EXPECT_EQ(dialog.normalRateText->GetText(), "75%");
    EXPECT_EQ(dialog.buyGoldText->GetText(), "1000");
    EXPECT_TRUE(Active(dialog.buy10Button)) << "10450 gold of 100000 can be paid";
    // Five numbers in all: three for the draw, made at the tap, then two for the flight, taken
    // during the reveal.
    QueueSlimeCard();
    QueueFlight();
    ui_.Tap(dialog.buyButton->GetGameObject());
    EXPECT_EQ(data_->GetGold(), StartGold - 1000);
    EXPECT_EQ(SlimeCards(), 101) << "the new slime is owned before its card shows";
    EXPECT_EQ(data_->castle.buyChest1Count, 1);
    EXPECT_FALSE(Active(dialog.buttonArea));
    EXPECT_TRUE(dialog.IsRevealing());

    ui_.Seconds(4);
    EXPECT_FALSE(dialog.IsRevealing());
    EXPECT_TRUE(Active(dialog.newImage));
    EXPECT_EQ(dialog.monsterCostText->GetText(), "2");
    EXPECT_TRUE(Active(dialog.castlePanel));
    EXPECT_EQ(dialog.castleExpText->GetText(), "4");
    EXPECT_TRUE(Active(dialog.buttonArea));
    EXPECT_EQ(dialog.buyGoldText->GetText(), "1010") << "the next card costs more";
    EXPECT_EQ(data_->GetGold(), StartGold - 1000) << "paid once";
    EXPECT_EQ(random_.Remaining(), 0u);
}

// The price rises within the purchase: the cards cost 1000, 1010 and so on to 1090, together 10 *
// 1000 + 10 * (0 + 1 + ... + 9) = 10450.
TEST_F(ChestDialogTest, TenCardsArePaidOnceAndEachDrawnCardIsGranted) {
    BuyChestDialog& dialog = Open(Chest("Chest1", 10));
    for (int card = 0; card < 10; ++card) {
        QueueSlimeCard();
    }
    // All ten draws happen at the tap, before the first card flies, so the 30 draw numbers precede
    // the 20 flight numbers. Queuing them card by card would feed flight values to the draws.
    for (int card = 0; card < 10; ++card) {
        QueueFlight();
    }
    ui_.Tap(dialog.buy10Button->GetGameObject());
    EXPECT_EQ(data_->GetGold(), StartGold - (10 * 1000 + 10 * 45));
    EXPECT_EQ(data_->castle.buyChest1Count, 10);
    // Ten copies of one monster must share a single entry; the fatal check also guards the front()
    // below.
    ASSERT_EQ(data_->monsters.size(), 1u);
    EXPECT_GT(data_->monsters.front()->Level(), 1) << "ten slime cards raise it";

    ui_.Seconds(10);
    EXPECT_FALSE(dialog.IsRevealing());
    for (const auto& small : dialog.smallEditCards) {
        EXPECT_TRUE(Active(small));
        EXPECT_EQ(small->monsterCostText->GetText(), "2");
    }
    // The first card made the slime owned, so the later ones are repeats and the last carries no
    // new mark.
    EXPECT_TRUE(Active(dialog.smallEditCards.front()->newImage));
    EXPECT_FALSE(Active(dialog.smallEditCards.back()->newImage));
    EXPECT_EQ(dialog.castleExpText->GetText(), "40") << "one display for the ten cards' experience";
    EXPECT_EQ(data_->GetGold(), StartGold - 10450);
    EXPECT_EQ(random_.Remaining(), 0u);
}

// Where each card comes to rest, and what of the purchase before stays in view.
TEST_F(ChestDialogTest, RevealedCardsRestApartInsideTheFrameAndATenDrawClearsTheSingleCard) {
    BuyChestDialog& dialog = Open(Chest("Chest1", 10));
    QueueSlimeCard();
    QueueFlight();
    ui_.Tap(dialog.buyButton->GetGameObject());
    ui_.Seconds(4);
    const engine::Rect frame = ScreenRectOf(*dialog.framePanel);
    const engine::Rect big = ScreenRectOf(*dialog.monsterCardObject);
    EXPECT_TRUE(Inside(big, frame)) << "the single card at " << big.x << ", " << big.y;
    EXPECT_TRUE(Active(dialog.monsterLevelPanel));

    for (int card = 0; card < 10; ++card) {
        QueueSlimeCard();
    }
    for (int card = 0; card < 10; ++card) {
        QueueFlight();
    }
    ui_.Tap(dialog.buy10Button->GetGameObject());
    ui_.Seconds(10);
    // These belong to the large single card and would lie over the ten small ones if they stayed
    // on.
    for (const auto& part : {dialog.monsterCardObject, dialog.monsterLevelPanel, dialog.monsterCountPanel,
                             dialog.levelUpPanel, dialog.newImage}) {
        EXPECT_FALSE(Active(part)) << part->Name() << " of the single card";
    }
    std::vector<engine::Rect> smalls;
    for (const auto& small : dialog.smallEditCards) {
        smalls.push_back(ScreenRectOf(small->GetGameObject()));
        EXPECT_TRUE(Inside(smalls.back(), frame)) << small->GetGameObject().Name();
    }
    // Starting j after i compares each pair once and spares a card the comparison with itself; ten
    // cards give 45 pairs.
    for (std::size_t i = 0; i < smalls.size(); ++i) {
        for (std::size_t j = i + 1; j < smalls.size(); ++j) {
            EXPECT_FALSE(Overlap(smalls[i], smalls[j])) << "cards " << i + 1 << " and " << j + 1;
        }
    }
}

// The cards are granted at the tap, so closing early loses none. The castle's level-up notice is
// held back during the reveal, and closing must still deliver it, once.
TEST_F(ChestDialogTest, ClosingMidRevealKeepsEveryCardAndAnnouncesTheCastlesLevel) {
    support::RecordingNotices notices;
    services::Services::Install(notices);
    // Leaves the castle one point short of its next level, so the experience of this purchase is
    // sure to raise it. The check after it shows that the preparation itself announced nothing.
    data_->castle.AddExp(data_->castle.NextExp() - 1);
    ASSERT_TRUE(notices.levelUps.empty());
    BuyChestDialog& dialog = Open(Chest("Chest1", 10));
    for (int card = 0; card < 10; ++card) {
        QueueSlimeCard();
    }
    // The first card flies in while the window closes.
    QueueFlight();
    ui_.Tap(dialog.buy10Button->GetGameObject());
    // Short enough that the reveal is still running, which is why a single flight is queued for
    // ten cards.
    ui_.Seconds(0.3);
    EXPECT_TRUE(dialog.IsRevealing());
    EXPECT_TRUE(notices.levelUps.empty()) << "not before the castle's gain has shown";
    CloseDialogs();
    EXPECT_THAT(ui_.Open<BuyChestDialog>(), IsEmpty());
    EXPECT_EQ(data_->castle.buyChest1Count, 10);
    EXPECT_EQ(data_->castle.Level(), 2);
    EXPECT_THAT(notices.levelUps, ElementsAre(2));
    EXPECT_EQ(data_->GetGold(), StartGold - 10450);
    services::Services::Uninstall(notices);
}

// Each case lacks one currency. The buy button stays tappable and answers with a notice, whereas
// the ten-card button is hidden when its price cannot be met.
TEST_F(ChestDialogTest, ShortOfGoldOrPrayersTheNoticeOpensAndNothingIsCharged) {
    struct Case {
        std::shared_ptr<ChestMaster> chest;
        const char* notice;
    };
    for (const Case& c : {Case{Chest("Chest1", 10), "confirm:Not enough gold"},
                          Case{Chest("Chest5", 10, 600), "confirm:Not enough prayers"}}) {
        // Leaves 999 gold, one short of the 1000 a card costs. In the second round the balance is
        // already 999, so this spends 0.
        data_->UseGold(data_->GetGold() - 999);
        BuyChestDialog& dialog = Open(c.chest);
        EXPECT_FALSE(Active(dialog.buy10Button)) << c.notice;
        Shown().clear();
        // The prayer balance comes from the fixture, so it is remembered here and compared instead
        // of being written as a number.
        const int prayers = data_->GetPrayer();
        ui_.Tap(dialog.buyButton->GetGameObject());
        Settle();
        EXPECT_EQ(Shown(), std::vector<std::string>{c.notice});
        EXPECT_EQ(data_->GetGold(), 999);
        EXPECT_EQ(data_->GetPrayer(), prayers);
        EXPECT_TRUE(data_->monsters.empty());
        EXPECT_FALSE(dialog.IsRevealing());
        EXPECT_TRUE(Active(dialog.buttonArea)) << "the buttons stay as they were";
        CloseDialogs();
    }
}

} // namespace
