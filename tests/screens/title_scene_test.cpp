/*
 * Checks what taps on the title screen do: start the game or open the language list. SetUp()
 * builds the screen's objects by hand and wires them into a TitleScene. A tap on the tap area
 * starts the game once the title animation has finished and DataCenter::loaded is true, and the
 * first two tests each withhold one of these conditions. The language path runs from the button
 * through the choice list to the current language, the label and the version text.
 */
#include "engine/ui/button.h"
#include "platform/app_version.h"
#include "presentation/dialog/select_message_dialog.h"
#include "presentation/dialog/select_message_list.h"
#include "presentation/localization/title_text_localization.h"
#include "screens/title/title_scene.h"
#include "state/text/localize_master.h"
#include "tests/screens/screen_fixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

// The title over the whole screen: the tap area behind, the language button in its top-left
// corner in front.
class TitleSceneTest : public ScreenTest {
protected:
    // Positions count from the top-left corner: the button there is 120 by 80, so {60, 40} is its
    // middle, while {360, 640} lies well outside it.
    static constexpr engine::Vector2 Middle{360, 640};
    static constexpr engine::Vector2 OnLanguageButton{60, 40};

    void SetUp() override {
        ScreenTest::SetUp();
        // Loading starts out unfinished, so a test that wants the game to start must set this to
        // true itself.
        DataCenter::loaded = false;
        Ui("TapArea", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}).AddComponent<engine::ui::Image>();
        engine::GameObject& button = Ui("LangButton", {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {120, 80}});
        button.AddComponent<engine::ui::Image>();
        button.AddComponent<engine::ui::Button>();
        auto& label = Ui("Label", {}, &button);
        label.AddComponent<engine::ui::Text>();
        label.AddComponent<TitleTextLocalization>().localization = {
            {Language::Japanese, "日本語"}, {Language::English, "English"}, {Language::Spanish, "Español"}};
        label_ = label.GetComponent<engine::ui::Text>();
        localizedLabel_ = label.GetComponent<TitleTextLocalization>();

        auto& title = World().CreateObject("Title").AddComponent<TitleScene>();
        title.tapArea = World().Find("TapArea");
        title.langButton = button.GetComponent<engine::ui::Button>();
        // The list offers two languages, though the label also has a Japanese text. Row numbers
        // count from 0 in this order, so row 1 is Spanish.
        title.selectLangs = {{Language::English, "English"}, {Language::Spanish, "Español"}};
        title.versionText = &TextObject("Version");
        title_ = &title;
    }
    // The rows of the open choice lists, oldest first.
    std::vector<std::vector<std::string>> Choices() {
        std::vector<std::vector<std::string>> choices;
        for (SelectMessageDialog* dialog : support::OpenDialogs<SelectMessageDialog>(World())) {
            choices.push_back(dialog->selectList->_data);
        }
        return choices;
    }
    void Choose(int row) {
        support::NewestDialog<SelectMessageDialog>(World())->selectList->TapButtonDelegate(row);
    }

    TitleScene* title_ = nullptr;
    engine::ui::Text* label_ = nullptr;
    TitleTextLocalization* localizedLabel_ = nullptr;
};

TEST_F(TitleSceneTest, ATapStartsTheGameOnlyOnceLoadedAndShownAndOnlyOnce) {
    Step();
    StepSeconds(3.1);
    ASSERT_TRUE(title_->isShowTitle);
    TapAt(Middle);
    EXPECT_TRUE(scenes_.loads.empty()) << "the saved game is still loading";

    DataCenter::loaded = true;
    TapAt(Middle);
    TapAt(Middle);
    ASSERT_EQ(scenes_.loads.size(), 1u) << "a second tap during the fade is ignored";
    EXPECT_EQ(scenes_.loads[0].scene, "MainScene");
    EXPECT_EQ(scenes_.loads[0].fadeSeconds, 0.3f);
    EXPECT_EQ(backend_.grantChecks, 1) << "operator grants are asked for once";
}

TEST_F(TitleSceneTest, ATapDuringTheTitleAnimationIsIgnored) {
    DataCenter::loaded = true;
    Step();
    // At 2.5 s the animation is still running; the further second below takes it past the 3.1 s
    // that the other tests wait.
    StepSeconds(2.5);
    TapAt(Middle);
    EXPECT_FALSE(title_->isShowTitle);
    EXPECT_TRUE(scenes_.loads.empty());
    StepSeconds(1.0);
    TapAt(Middle);
    EXPECT_EQ(scenes_.loads.size(), 1u);
}

TEST_F(TitleSceneTest, TheLanguageButtonLiesInFrontOfTheTapAreaAndRelabelsItAndTheVersionOnAChoice) {
    DataCenter::loaded = true;
    // The language changes after SetUp() has built the label, so the label is reset and the texts
    // are refreshed before the first frame.
    Localization::SetCurrentLanguage(Language::Japanese);
    localizedLabel_->ResetLang();
    LocalizeMaster::ReflashAll();
    Step();
    EXPECT_EQ(label_->GetText(), "日本語");
    EXPECT_EQ(title_->versionText->GetText(), "バージョン " + std::string(platform::AppVersion()));
    StepSeconds(3.1);
    TapAt(OnLanguageButton);
    Settle();
    EXPECT_TRUE(scenes_.loads.empty()) << "the button is in front of the tap area";
    ASSERT_THAT(Choices(), ElementsAre(ElementsAre("English", "Español")));

    Choose(1);
    EXPECT_EQ(Localization::CurrentLanguage(), Language::Spanish);
    EXPECT_EQ(label_->GetText(), "Español");
    EXPECT_EQ(title_->versionText->GetText(), "Versión " + std::string(platform::AppVersion()));
}

} // namespace
