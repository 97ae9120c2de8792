/*
 * Checks the shop's gold packs: how much gold they hold, what they cost in prayers and how a
 * purchase changes both balances. The amounts are tested first as plain arithmetic, then as drawn
 * on the screen that SetUp() opens. The purchase tests set exact balances, buy the smallest pack
 * through its confirm dialog and compare the balances, with the messages and the reward sound
 * where they matter.
 */
#include "engine/ui/text.h"
#include "screens/shop/gold_parts.h"
#include "screens/shop/shop_scene.h"
#include "state/config/game_settings.h"
#include "state/text/localize_master.h"
#include "state/util/util.h"
#include "tests/screens/home_screen_fixture.h"

#include <gmock/gmock.h>
#include <limits>
#include <utility>

namespace {

using ::testing::ElementsAre;
using Kind = GoldParts::Kind;

class ShopSceneTest : public HomeScreenTest {
protected:
    static constexpr const char* Packs = "MainCanvas/MainPanel/List/Content/Cell 0";

    void SetUp() override {
        // The packs do not follow lastStage: until GoToStage() is called they hold their stage 0
        // amounts, which is why the purchase tests expect 6440.
        lastStage = 25;
        HomeScreenTest::SetUp();
        OpenScreen(ShopScene::Registration);
    }
    GoldParts& Pack(const char* name) { return Component<GoldParts>(std::string(Packs) + "/" + name); }
    void SetPrayers(int prayers) {
        // Spends whatever is there before adding, so the balance is exact no matter what the
        // fixture began with.
        ASSERT_TRUE(data_->UsePrayer(data_->GetPrayer()));
        data_->AddPrayer(prayers);
    }
    void SetGold(int gold) {
        ASSERT_TRUE(data_->UseGold(data_->GetGold()));
        data_->AddGold(gold, true);
    }
    void BuySmallestPack() {
        TapOn(std::string(Packs) + "/Gold1/BuyButton");
        Agree();
    }
};

// Growth is linear, not compound: base x 14 x (1 + stage / 10). Gold1 has a base of 460, so 6440
// at stage 0, 6440 x 1.7 = 10948 at stage 7 and 6440 x 3.5 = 22540 at stage 25. At stage 5,000,000
// Gold6 would come to about 235 billion, far beyond an int, so it must stop at the maximum.
TEST(GoldPackTest, APackHoldsItsBaseTimesFourteenGrowingATenthAStageAndStopsAtTheIntMaximum) {
    struct Case {
        Kind kind;
        int stage;
        int gold;
    };
    for (const Case c :
         {Case{Kind::Gold1, 0, 6440}, Case{Kind::Gold6, 0, 470400}, Case{Kind::Gold1, 7, 10948},
          Case{Kind::Gold1, 25, 22540}, Case{Kind::Gold6, 80, 4233600},
          Case{Kind::Gold6, 5'000'000, std::numeric_limits<int>::max()}}) {
        EXPECT_EQ(GoldParts::BuyGold(c.kind, c.stage), c.gold)
            << GoldParts::KindName(c.kind) << " at " << c.stage;
    }
    EXPECT_EQ(GoldParts::NeedPrayer(Kind::Gold1), 80);
    EXPECT_EQ(GoldParts::NeedPrayer(Kind::Gold6), 4800);
}

TEST_F(ShopSceneTest, ThePacksAreDrawnForTheStageReachedWithTheirTitlesAndPrices) {
    struct Case {
        int stage;
        int smallest;
        int largest;
    };
    for (const Case c : {Case{0, 6440, 470400}, Case{7, 10948, 799680}, Case{25, 22540, 1646400}}) {
        GoToStage(c.stage);
        Component<ShopScene>("MainCanvas").Render();
        EXPECT_EQ(Pack("Gold1").buyGold, c.smallest) << "stage " << c.stage;
        EXPECT_EQ(Pack("Gold6").buyGold, c.largest) << "stage " << c.stage;
        EXPECT_EQ(TextAt(std::string(Packs) + "/Gold1/Gold"), Util::ConvertShowGold(c.smallest) + " Gold");
    }
    EXPECT_EQ(TextAt(std::string(Packs) + "/Gold1/Title"), "Pouch of Gold");
    EXPECT_EQ(TextAt(std::string(Packs) + "/Gold6/Title"), "Hoard of Gold");
    EXPECT_EQ(TextAt(std::string(Packs) + "/Gold1/BuyButton/Price"), "80");
    EXPECT_EQ(TextAt(std::string(Packs) + "/Gold6/BuyButton/Price"), "4800");
}

TEST_F(ShopSceneTest, APacksGoldIsNamedInThePlayersLanguage) {
    for (const auto& [language, text] :
         {std::pair{Language::English, "6440 Gold"}, std::pair{Language::Spanish, "6440 oro"},
          std::pair{Language::Japanese, "6440 ゴールド"},
          std::pair{Language::ChineseSimplified, "6440 金币"}}) {
        Localization::SetCurrentLanguage(language);
        LocalizeMaster::ReflashAll();
        Component<ShopScene>("MainCanvas").Render();
        EXPECT_EQ(TextAt(std::string(Packs) + "/Gold1/Gold"), text);
    }
    // The language is static state, so it is put back for the tests that follow.
    Localization::SetCurrentLanguage(Language::English);
    LocalizeMaster::ReflashAll();
}

// One prayer short of the price of 80: agreeing brings a second dialog and leaves both balances as
// they were.
TEST_F(ShopSceneTest, SeventyNinePrayersBuyNothing) {
    SetPrayers(79);
    const int gold = data_->GetGold();
    BuySmallestPack();
    EXPECT_THAT(Shown(), ElementsAre("confirm:Buy 6440 gold for 80 prayers?", "confirm:Not enough prayers"));
    EXPECT_EQ(data_->GetPrayer(), 79);
    EXPECT_EQ(data_->GetGold(), gold);
    EXPECT_EQ(ui_.SoundCount("Reward"), 0);
}

TEST_F(ShopSceneTest, APurchaseAtTheGoldCapStillAddsTheWholePack) {
    SetPrayers(100);
    SetGold(GameSettings::MaxGold);
    BuySmallestPack();
    EXPECT_EQ(data_->GetGold(), GameSettings::MaxGold + 6440);
    EXPECT_EQ(data_->GetPrayer(), 20);
    EXPECT_EQ(ui_.SoundCount("Reward"), 1);
    EXPECT_THAT(Shown(), ElementsAre("confirm:Buy 6440 gold for 80 prayers?", "alert:You bought 6440 gold."));
}

TEST_F(ShopSceneTest, BoughtGoldStopsAtTheLargestAmountInsteadOfTurningNegative) {
    SetPrayers(100);
    // The start is 2147483547 and the pack would make it 2147489987, so 6340 of the 6440 gold is
    // cut off at the int maximum, while the full 80 prayers are still charged.
    SetGold(std::numeric_limits<int>::max() - 100);
    BuySmallestPack();
    EXPECT_EQ(data_->GetGold(), std::numeric_limits<int>::max());
    EXPECT_EQ(data_->GetPrayer(), 20);
}

} // namespace
