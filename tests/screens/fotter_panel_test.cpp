/*
 * Builds a footer of five buttons in a scene registered as DeckScene, then checks how the panel
 * marks the current screen and leaves for another. The set-up loads the scene and steps once, so
 * each test starts with a footer that has already run.
 */
#include "engine/ui/button.h"
#include "screens/home/fotter_panel.h"
#include "state/startup/scene_watcher.h"
#include "tests/screens/screen_fixture.h"

namespace {

class FotterPanelTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        World().Scenes().Register("DeckScene", [this](engine::World&) { BuildFooter(); });
        World().LoadScene("DeckScene");
        Step();
    }
    void BuildFooter() {
        canvas_ = &support::MakeScreenCanvas(World(), 720, 1280, {720, 1280});
        engine::GameObject& footer = World().CreateObject("Footer");
        // Kept inactive until the buttons and sprites are assigned, so the panel doesn't start
        // with empty fields.
        footer.SetActive(false);
        const auto button = [this](const char* name, float x) {
            // Each button is 100 units square at the bottom edge, so its centre is at x + 50 and,
            // from the top, 1280 - 50 = 1230. The tests tap Deck at 190 and Main at 330.
            engine::GameObject& object = Ui(name, {{0, 0}, {0, 0}, {0, 0}, {x, 0}, {100, 100}});
            object.AddComponent<engine::ui::Image>();
            return &object.AddComponent<engine::ui::Button>();
        };
        auto& panel = footer.AddComponent<FotterPanel>();
        panel.shopButton = button("Shop", 0);
        panel.deckButton = button("Deck", 140);
        panel.mainButton = button("Main", 280);
        panel.buildingButton = button("Building", 420);
        panel.settingButton = button("Setting", 560);
        panel.onSprite = "On";
        panel.offSprite = "Off";
        // Starts off, so finding it on in a test proves that the panel turned it on.
        SceneWatcher::EnableAdBanner = false;
        footer.SetActive(true);
        panel_ = &panel;
    }
    static const std::string& Picture(const engine::Ref<engine::ui::Button>& button) {
        return button->GetGameObject().GetComponent<engine::ui::Image>()->sprite;
    }

    FotterPanel* panel_ = nullptr;
};

TEST_F(FotterPanelTest, TheCurrentScreensButtonIsLitAndIdle) {
    EXPECT_TRUE(SceneWatcher::EnableAdBanner);
    EXPECT_EQ(Picture(panel_->deckButton), "On");
    EXPECT_FALSE(panel_->deckButton->Interactable());
    EXPECT_EQ(Picture(panel_->shopButton), "Off");
    EXPECT_TRUE(panel_->mainButton->Interactable());
    // The tap hits the Deck button itself, which must not load its own screen again.
    TapAt({190, 1230});
    EXPECT_TRUE(scenes_.loads.empty());
}

TEST_F(FotterPanelTest, AnotherButtonFadesToItsScreenWithTheBannerOff) {
    TapAt({330, 1230});
    ASSERT_EQ(scenes_.loads.size(), 1u);
    EXPECT_EQ(scenes_.loads[0].scene, "MainScene");
    EXPECT_EQ(scenes_.loads[0].fadeSeconds, 0.3f);
    EXPECT_FALSE(SceneWatcher::EnableAdBanner);
}

} // namespace
