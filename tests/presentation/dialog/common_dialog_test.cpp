/*
 * Drives the shared dialogs over the shipped templates: confirmations with costs, text input,
 * choice lists, alerts, reward notices and a language switch. A test shows a dialog through its
 * static call, lets frames pass until it has opened, finds it among the canvas's children, then
 * taps or calls it and checks callbacks, balances and sounds. Callbacks count into local
 * variables, and the player's balances live in one shared game data object that the fixture
 * replaces for each test. Several tests act inside the closing animation, when a dialog must no
 * longer answer.
 */
#include "engine/assets.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "presentation/dialog/alert_dialog.h"
#include "presentation/dialog/confirm_dialog.h"
#include "presentation/dialog/developer_alert.h"
#include "presentation/dialog/gold_dialog.h"
#include "presentation/dialog/input_dialog.h"
#include "presentation/dialog/prayer_dialog.h"
#include "presentation/dialog/select_message_dialog.h"
#include "presentation/dialog/select_message_list.h"
#include "presentation/localization/language_switch.h"
#include "state/models/game_data.h"
#include "state/startup/data_center.h"
#include "state/text/localize_master.h"
#include "tests/support/captured_log.h"
#include "tests/support/game/game_ui.h"
#include "tests/support/memory_preferences.h"
#include "tests/support/shipped_content.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using engine::GameObject;

// The game's UI over the shipped dialog templates on a 720x1280 screen without a main panel, in
// English, with a saved game of 500 prayers and 1000 gold and the developer alerts on.
class CommonDialogTest : public ::testing::Test {
protected:
    // The language is set before the tables are refreshed, so they load in English. Adding the
    // difference to 1000 gives the same gold whatever amount a new game starts with.
    CommonDialogTest() {
        presentation::ShowDeveloperAlerts(World(), [] {});
        Localization::SetCurrentLanguage(Language::English);
        LocalizeMaster::ReflashAll();
        DataCenter::data = std::make_shared<GameData>();
        DataCenter::data->AddGold(1000 - DataCenter::data->GetGold(), true);
        Step();
    }

    engine::World& World() { return ui_.World(); }
    void Step(int frames = 1) { ui_.Step(frames); }
    // Long enough for any dialog to open or close.
    void Settle() { Step(30); }

    // Collects the open dialogs of one type in the canvas's child order, so a later one comes
    // after an earlier one. Objects already marked for destruction are skipped, because they can
    // still be listed as children.
    template <class T> std::vector<T*> Open() {
        std::vector<T*> found;
        for (GameObject* child : ui_.Canvas().Children()) {
            if (T* dialog = child->GetComponent<T>(); dialog != nullptr && !child->Destroying()) {
                found.push_back(dialog);
            }
        }
        return found;
    }
    // The size check does not stop the test, so at(0) is used: with nothing open it throws instead
    // of reading past an empty vector.
    template <class T> T& Only() {
        const std::vector<T*> open = Open<T>();
        EXPECT_EQ(open.size(), 1u);
        return *open.at(0);
    }
    void Tap(const GameObject& object) { ui_.Tap(object); }
    static std::string TextOf(const engine::Ref<engine::ui::Text>& text) { return text->GetText(); }

    // Log, preferences and content stand before the UI, so they exist when it is built and outlive
    // it on destruction.
    support::CapturedLog log_;
    support::MemoryPreferences preferences_;
    support::ShippedContent content_{CASTLE_CARDS_CONTENT_DIR};
    support::GameUi ui_{{720, 1280, {1280, 1920}, true, false}};
};

TEST_F(CommonDialogTest, AConfirmationShortOfPrayersOpensTheNoticeChargesNothingAndStaysOpen) {
    // Leaves 9 prayers, one short of the cost of 10.
    DataCenter::data->UsePrayer(DataCenter::data->GetPrayer() - 9);
    int oks = 0;
    int closes = 0;
    ConfirmDialog::Show(
        World(), "Restore?", [&] { ++oks; }, 10, std::nullopt, [&] { ++closes; });
    Settle();
    ConfirmDialog& dialog = Only<ConfirmDialog>();
    EXPECT_EQ(TextOf(dialog.usePrayerText), "10");
    EXPECT_FALSE(dialog.isCloseTapOutFrame);
    dialog.Confirm();
    Settle();
    const std::vector<ConfirmDialog*> open = Open<ConfirmDialog>();
    ASSERT_EQ(open.size(), 2u);
    // The second dialog is the notice, itself a ConfirmDialog, placed after the one that raised
    // it.
    EXPECT_EQ(TextOf(open[1]->messageText), LocalizeMaster::System().Get("PrayerNotEnough"));
    EXPECT_EQ(DataCenter::data->GetPrayer(), 9);
    // A refused confirmation is neither an OK nor a close, so both counts stay at zero until the
    // dialog is really closed.
    EXPECT_EQ(oks + closes, 0);
    dialog.Close();
    Settle();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(oks, 0);
}

TEST_F(CommonDialogTest, AConfirmationShortOfGoldTakesNoPrayersEither) {
    int oks = 0;
    ConfirmDialog::ShowWithGold(World(), "Buy?", 5000, [&] { ++oks; });
    Settle();
    ConfirmDialog& dialog = Only<ConfirmDialog>();
    EXPECT_EQ(TextOf(dialog.useGoldText), "5000");
    // Adds a second cost the player can pay, 10 of 500 prayers, beside the gold that falls short,
    // 5000 against 1000. Charging the costs one by one would lose the prayers before the gold
    // check failed.
    dialog.usePrayer = 10;
    dialog.Confirm();
    Settle();
    EXPECT_EQ(DataCenter::data->GetPrayer(), 500) << "every cost is checked before any is charged";
    EXPECT_EQ(DataCenter::data->GetGold(), 1000);
    EXPECT_EQ(oks, 0);
    EXPECT_EQ(Open<ConfirmDialog>().size(), 2u) << "the gold notice";
}

TEST_F(CommonDialogTest, AConfirmedCostIsChargedAndTheCallbackRunsBeforeTheCloseWithoutTheCloseCallback) {
    // Starts as true so that a callback that does not run fails the check below as well.
    bool closingAtCallback = true;
    int closes = 0;
    ConfirmDialog::Show(
        World(), "Restore?", [&] { closingAtCallback = Only<ConfirmDialog>().isClosing; }, 10,
        std::string("Later"), [&] { ++closes; });
    Settle();
    ConfirmDialog& dialog = Only<ConfirmDialog>();
    EXPECT_EQ(
        dialog.closeButton->GetGameObject().Children().at(0)->GetComponent<engine::ui::Text>()->GetText(),
        "Later");
    Tap(dialog.confirmButton->GetGameObject());
    // Read straight after the tap, before any further frames: the callback and the charge both
    // happen within the tap, and only the closing takes time.
    EXPECT_FALSE(closingAtCallback);
    EXPECT_EQ(DataCenter::data->GetPrayer(), 490);
    Settle();
    EXPECT_TRUE(Open<ConfirmDialog>().empty());
    // The close callback is for declining; confirming closes the dialog without it.
    EXPECT_EQ(closes, 0);
}

TEST_F(CommonDialogTest, AClosingDialogAnswersNothingMore) {
    int oks = 0;
    int closes = 0;
    ConfirmDialog::Show(
        World(), "Restore?", [&] { ++oks; }, 10, std::nullopt, [&] { ++closes; });
    Settle();
    ConfirmDialog& confirm = Only<ConfirmDialog>();
    // No frames are settled between the two taps, so the second lands while the dialog is still
    // animating shut.
    Tap(confirm.closeButton->GetGameObject());
    ASSERT_TRUE(confirm.isClosing);
    Tap(confirm.confirmButton->GetGameObject());
    Settle();
    EXPECT_EQ(oks, 0) << "OK inside the close animation";
    EXPECT_EQ(DataCenter::data->GetPrayer(), 500);
    EXPECT_EQ(closes, 1);

    std::vector<std::string> typed;
    int cancelled = 0;
    InputDialog::Show(
        World(), "Name?", "Name", [&](const std::string& text) { typed.push_back(text); }, 0,
        [&] { ++cancelled; });
    Settle();
    InputDialog& input = Only<InputDialog>();
    // Real text is entered, so the empty result below comes from the closing state and not from a
    // blank field.
    input.inputText->SetText("Derez");
    Tap(input.closeButton->GetGameObject());
    Tap(input.okButton->GetGameObject());
    Settle();
    EXPECT_TRUE(typed.empty());
    EXPECT_EQ(cancelled, 1);

    std::vector<int> answers;
    SelectMessageDialog::Show(World(), "Pick", {"Zero", "One", "Two"},
                              [&](int index, SelectMessageDialog&) { answers.push_back(index); });
    Settle();
    // Both rows are tapped before the list has closed. The first answer starts the close, so the
    // second tap must add nothing.
    Tap(*World().Find("Cell 1"));
    Tap(*World().Find("Cell 2"));
    Settle();
    EXPECT_EQ(answers, std::vector<int>{1}) << "a second row tapped during the close";
}

TEST_F(CommonDialogTest, InputIsMeasuredIn16BitUnitsAgainstTheLimitAndTheOneUnitMinimum) {
    const std::string smile = "\xF0\x9F\x98\x80"; // one code point, two 16-bit units
    struct Case {
        std::string text;
        bool accepted;
        std::string alert;
    };
    // The emoji alone passes the minimum because it counts as two units. With 19 letters it has 20
    // code points but 2 + 19 = 21 units, one over the limit, and the alert reports the same 21.
    // Empty text is accepted, while a single unit is not.
    const std::vector<Case> cases = {
        {"", true, ""},
        {"a", false, "Enter at least 2 characters."},
        {"ab", true, ""},
        {std::string(20, 'x'), true, ""},
        {std::string(21, 'x'), false, "Enter at most 20 characters (you typed 21)."},
        {smile, true, ""},
        {smile + std::string(19, 'x'), false, "Enter at most 20 characters (you typed 21)."},
    };
    for (const Case& c : cases) {
        std::vector<std::string> answers;
        InputDialog::Show(World(), "Name?", "Name",
                          [&](const std::string& text) { answers.push_back(text); });
        Settle();
        InputDialog& dialog = Only<InputDialog>();
        dialog.inputText->SetText(c.text);
        dialog.FinishInput();
        Settle();
        const std::vector<AlertDialog*> alerts = Open<AlertDialog>();
        if (c.accepted) {
            EXPECT_EQ(answers, std::vector<std::string>{c.text}) << c.text;
            EXPECT_TRUE(Open<InputDialog>().empty()) << c.text;
            EXPECT_TRUE(alerts.empty()) << c.text;
        } else {
            EXPECT_TRUE(answers.empty()) << c.text;
            // Stops the test before alerts[0] is indexed when no alert came up.
            ASSERT_EQ(alerts.size(), 1u) << c.text;
            EXPECT_EQ(TextOf(alerts[0]->messageText), c.alert) << c.text;
            // A refused input leaves its dialog open beneath the alert. Both must be gone before
            // the next case, since Only expects exactly one InputDialog.
            alerts[0]->Close();
            Only<InputDialog>().Close(true, false);
            Settle();
        }
    }
}

TEST_F(CommonDialogTest, ASecondAlertWhileOneIsOpenOpensNothingAndOnlyTheFirstCallbackRuns) {
    int first = 0;
    int second = 0;
    AlertDialog::Show(World(), "One", [&] { ++first; });
    // Shown before the first has even finished opening; the call is dropped together with its
    // callback, not queued.
    AlertDialog::Show(World(), "Two", [&] { ++second; });
    Settle();
    AlertDialog& alert = Only<AlertDialog>();
    EXPECT_EQ(TextOf(alert.messageText), "One");
    EXPECT_EQ(TextOf(alert.titleText), "");
    // Forgets the sounds made so far, so the list below holds only those of closing.
    ui_.Sounds().menu.clear();
    alert.Close();
    Settle();
    EXPECT_EQ(ui_.Sounds().MenuNames(), (std::vector<std::string>{"Select", "Close"}));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(CommonDialogTest, AListOfThirtyChoicesShowsRowsOf90NamedByIndexAndATapAnswersAndCloses) {
    std::vector<std::string> messages;
    for (int i = 0; i < 30; ++i) {
        messages.push_back("Choice " + std::to_string(i));
    }
    std::vector<int> answers;
    SelectMessageDialog::Show(World(), "Pick", messages,
                              [&](int index, SelectMessageDialog&) { answers.push_back(index); });
    Settle();
    SelectMessageDialog& dialog = Only<SelectMessageDialog>();
    EXPECT_FALSE(dialog.isCloseTapOutFrame);
    EXPECT_EQ(dialog.selectList->RowCount(), 30);
    EXPECT_FLOAT_EQ(dialog.selectList->RowHeight(7), 90);
    // For this dialog 0 is the top of the list and not the bottom.
    EXPECT_FLOAT_EQ(dialog.VerticalNormalizedPosition(), 0) << "at the top";
    GameObject* row = World().Find("Cell 7");
    ASSERT_NE(row, nullptr);
    // The label sits two levels below the row object.
    EXPECT_EQ(row->Children().at(0)->Children().at(0)->GetComponent<engine::ui::Text>()->GetText(),
              "Choice 7");
    Tap(*row);
    EXPECT_EQ(answers, std::vector<int>{7});
    Settle();
    EXPECT_TRUE(Open<SelectMessageDialog>().empty());
}

TEST_F(CommonDialogTest, TheRewardNoticesShowTheirKindsTextAndTheShortAmountOnceAtATime) {
    // 12399 is 12.399 thousand and must show as 12.3K: the amount is cut off, as rounding would
    // give 12.4K.
    PrayerDialog::Show(World(), PrayerDialog::Kind::LoingBonus, 12399);
    // Checked before any frame passes, so both sounds must come from the show call itself.
    EXPECT_EQ(ui_.Sounds().MenuNames(), (std::vector<std::string>{"Reward", "ShowDialog"}));
    Settle();
    PrayerDialog& prayer = Only<PrayerDialog>();
    EXPECT_EQ(TextOf(prayer.prayerText), "+12.3K");
    EXPECT_EQ(TextOf(prayer.infoText), Localization::MultiLine::Get("LoingBonus", prayer.localize));
    // The literal text is checked too, because the comparison above uses the same lookup as the
    // dialog and would also match on a wrong entry.
    EXPECT_EQ(TextOf(prayer.infoText), "Login bonus! You received prayers.");
    EXPECT_FALSE(prayer.isCloseTapOutFrame);

    // 9999 is still written out in full. The second notice arrives while the first is open and is
    // dropped, so its 5 must not replace the amount.
    GoldDialog::Show(World(), GoldDialog::Kind::Mine, 9999);
    GoldDialog::Show(World(), GoldDialog::Kind::Mine, 5);
    Settle();
    GoldDialog& gold = Only<GoldDialog>();
    EXPECT_EQ(TextOf(gold.goldText), "+9999");
    EXPECT_TRUE(gold.isCloseTapOutFrame);
}

TEST_F(CommonDialogTest, ALanguageSwitchRewritesEveryLiveLocalisedTextAndTheTables) {
    AlertDialog::Show(World(), "Hello");
    Settle();
    // The pointer is kept across the switch, so the new text must be written into the live label
    // and not into a rebuilt dialog.
    const engine::ui::Text* label =
        Only<AlertDialog>().closeButton->GetGameObject().Children().at(0)->GetComponent<engine::ui::Text>();
    EXPECT_EQ(label->GetText(), "OK");
    SwitchLanguage(Language::Spanish);
    EXPECT_EQ(label->GetText(), "Aceptar");
    // The lookup tables must change language along with the visible labels, for texts fetched
    // later.
    EXPECT_EQ(LocalizeMaster::System().Get("PrayerNotEnough"), "No tienes suficientes oraciones.");
    SwitchLanguage(Language::Unknown);
    EXPECT_EQ(Localization::CurrentLanguage(), Language::Spanish) << "an unoffered language changes nothing";
}

} // namespace
