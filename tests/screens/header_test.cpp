/*
 * Checks the header's battery, clock and resource texts against a fake battery, the fixture's
 * clock and the saved game. A test changes one of these sources, calls Refresh to let the header's
 * timer run, and reads the texts, sprites and colours it left.
 */
#include "engine/battery.h"
#include "screens/home/header.h"
#include "state/config/game_settings.h"
#include "state/text/localize_master.h"
#include "state/util/util.h"
#include "tests/screens/screen_fixture.h"

namespace {

class FixedBattery final : public engine::Battery {
public:
    // Reads the field at each call, so a test can change the level while the header is running.
    engine::BatteryState Read() const override { return {level, false}; }
    float level = -1;
};

class HeaderTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The engine keeps a pointer to a member of this fixture, so TearDown has to clear it
        // before the fixture goes away.
        engine::SetBattery(&battery_);
        auto& header = World().CreateObject("Header").AddComponent<Header>();
        Ui("Battery").AddComponent<engine::ui::Text>();
        // This field takes the whole game object, not the text component, so the object is made
        // first and then found by name.
        header.batteryText = World().Find("Battery");
        header.batteryImage = &Ui("BatteryImage").AddComponent<engine::ui::Image>();
        header.batterySprite0 = "0";
        header.batterySprite1 = "1";
        header.batterySprite2 = "2";
        header.batterySprite3 = "3";
        header.batterySprite4 = "4";
        header.batterySprite5 = "5";
        header.timeText = &TextObject("Time");
        header.woodText = &TextObject("Wood");
        header.goldText = &TextObject("Gold");
        header.prayerText = &TextObject("Prayer");
        header_ = &header;
    }
    void TearDown() override {
        engine::SetBattery(nullptr);
        ScreenTest::TearDown();
    }
    // The header refreshes on the first step, then every half second and one step.
    void Refresh() { StepSeconds(0.6); }

    FixedBattery battery_;
    Header* header_ = nullptr;
};

TEST_F(HeaderTest, TheBatteryPictureFollowsTheLevelAndAnUnknownLevelReadsEmpty) {
    struct Case {
        float level;
        const char* text;
        const char* sprite;
        bool red;
    };
    // The levels sit at the edges of the steps: 0.15 still has the lowest picture and the red
    // tint, 0.16 has neither, and 0.86 is already full. The unknown level -1 is shown as -100%
    // with the empty picture.
    for (const Case c :
         {Case{-1, "-100%", "0", true}, Case{0.15f, "15%", "0", true}, Case{0.16f, "16%", "1", false},
          Case{0.5f, "50%", "2", false}, Case{0.85f, "85%", "4", false}, Case{0.86f, "86%", "5", false}}) {
        battery_.level = c.level;
        Refresh();
        EXPECT_EQ(World().Find("Battery")->GetComponent<engine::ui::Text>()->GetText(), c.text);
        EXPECT_EQ(header_->batteryImage->sprite, c.sprite) << c.text;
        // The green channel is enough to tell the tints apart: 0 when red, 1 otherwise.
        EXPECT_EQ(header_->batteryImage->color.g, c.red ? 0.0f : 1.0f) << c.text;
    }
}

TEST_F(HeaderTest, TheClockWaitsForTrustedTimeInOrangeInThePlayersLanguage) {
    // Without network time the header has no clock to show, so the waiting text stays through all
    // four languages.
    DataCenter::ClearNetworkTime();
    for (const auto& [language, text] :
         {std::pair{Language::English, "Loading..."}, std::pair{Language::Spanish, "Cargando"},
          std::pair{Language::Japanese, "読込中…"}, std::pair{Language::ChineseSimplified, "加载中…"}}) {
        Localization::SetCurrentLanguage(language);
        // The texts are reloaded after the language changes and before the refresh, so the header
        // picks up the new wording.
        LocalizeMaster::ReflashAll();
        Refresh();
        EXPECT_EQ(header_->timeText->GetText(), text);
        EXPECT_EQ(header_->timeText->color, GameSettings::NGColor());
    }
    DataCenter::SetNetworkTime(clock_.now, clock_.now);
    Refresh();
    // Checks the shape of the time and not its value: five characters with a colon in the middle,
    // as in 09:05.
    EXPECT_EQ(header_->timeText->GetText().size(), 5u) << header_->timeText->GetText();
    EXPECT_EQ(header_->timeText->GetText()[2], ':');
    EXPECT_EQ(header_->timeText->color, (engine::Color{1, 1, 1, 1}));
}

TEST_F(HeaderTest, WoodAndGoldTurnOrangeAtTheirCaps) {
    Refresh();
    EXPECT_EQ(header_->goldText->color, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(header_->woodText->color, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(header_->prayerText->GetText(), std::to_string(data_->GetPrayer()));

    // Adds just the missing amount, so the gold lands exactly on its cap; the colour must change
    // at the cap and not beyond it.
    data_->AddGold(GameSettings::MaxGold - data_->GetGold(), true);
    data_->AddWood(data_->MaxWood() - data_->GetWood(), true);
    Refresh();
    EXPECT_EQ(header_->goldText->GetText(), "999M");
    EXPECT_EQ(header_->goldText->color, GameSettings::NGColor());
    EXPECT_EQ(header_->woodText->color, GameSettings::NGColor());
    // Wood shows the amount and the cap, which are equal here. The cap comes from the saved game,
    // so the expected text is built with the same conversion.
    EXPECT_EQ(header_->woodText->GetText(),
              Util::ConvertShowGold(data_->MaxWood()) + "/" + Util::ConvertShowGold(data_->MaxWood()));
}

} // namespace
