/*
 * Opens the credits dialog through the settings screen, as a player would, and checks how its list
 * shows titles, plain names and names with a web page. The layout and tap tests find rows by their
 * position in the shipped list, so reordering the credits means changing the row numbers here. The
 * last test reads the dialog's credit data directly, which also covers rows scrolled out of view.
 */
#include "platform/web_link.h"
#include "screens/setting/credit_cell_view.h"
#include "screens/setting/credit_dialog.h"
#include "screens/setting/credit_settings_cell_view.h"
#include "tests/screens/setting_fixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using CellType = CreditDialog::SettingsCreditData::CellType;

// The dialog is reached by a tap on the settings row, so that row's wiring is exercised by each
// test too. The fatal check in SetUp keeps a test body from running without a dialog.
class CreditDialogTest : public SettingSceneTest {
protected:
    void SetUp() override {
        SettingSceneTest::SetUp();
        Open();
        TapIn<CreditSettingsCellView>("Panel/Button");
        dialog_ = ui_.Newest<CreditDialog>();
        ASSERT_NE(dialog_, nullptr);
        // Until its frame has popped in.
        StepSeconds(0.5);
    }
    // The row view showing a row of the list, or null while it is out of view.
    CreditCellView* Cell(int row) {
        const std::string name = "CreditCellView " + std::to_string(row);
        const auto* scroll = dialog_->scroller->GetGameObject().GetComponent<engine::ui::ScrollRect>();
        for (engine::GameObject* view : scroll->content->GetGameObject().Children()) {
            if (view->Name() == name && view->ActiveSelf()) {
                return view->GetComponent<CreditCellView>();
            }
        }
        return nullptr;
    }
    static float Height(const CreditCellView& cell) {
        return cell.GetGameObject().GetComponent<engine::ui::RectTransform>()->sizeDelta.y;
    }
    // Looks at the object's own switch and not at its parents, because the row turns its parts on
    // and off one by one.
    static bool Shows(const engine::GameObject& object) { return object.ActiveSelf(); }

    CreditDialog* dialog_ = nullptr;
};

// Title and name rows use the same view, so each kind must also switch off the other's parts: a
// title hides message and button, a name hides title and border line. The button and the link
// colour appear only on a name that has a page.
TEST_F(CreditDialogTest, TheListOpensAtItsStartWithATitleOverItsNames) {
    // A vertical position of 1 is the top of the scrolled content, 0 its bottom.
    EXPECT_FLOAT_EQ(
        dialog_->scroller->GetGameObject().GetComponent<engine::ui::ScrollRect>()->NormalizedPosition().y, 1);
    CreditCellView* title = Cell(0);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->title->GetText(), "Icons and screenshots");
    EXPECT_FLOAT_EQ(Height(*title), CreditDialog::TitleHeight);
    EXPECT_TRUE(Shows(*title->borderLine));
    EXPECT_FALSE(Shows(title->message->GetGameObject()));
    EXPECT_FALSE(Shows(title->button->GetGameObject()));

    CreditCellView* team = Cell(1);
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->message->GetText(), "The castle-cards team");
    EXPECT_FLOAT_EQ(Height(*team), CreditDialog::NameHeight);
    EXPECT_EQ(team->message->color, CreditCellView::PlainColor) << "no page";
    EXPECT_FALSE(Shows(team->title->GetGameObject()));
    EXPECT_FALSE(Shows(*team->borderLine));
    EXPECT_FALSE(Shows(team->button->GetGameObject()));

    CreditCellView* library = Cell(5);
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->message->GetText(), "SDL2 (zlib License)");
    EXPECT_EQ(library->message->color, CreditCellView::LinkColor);
    EXPECT_TRUE(Shows(library->button->GetGameObject()));
}

// The title is checked against the links asked for, not merely those opened, so even a refused
// request would fail the test.
TEST_F(CreditDialogTest, ANameWithAPageOpensItAndATitleOpensNothing) {
    ui_.Tap(Cell(0)->GetGameObject());
    Settle();
    EXPECT_THAT(links_.asked, IsEmpty());
    ui_.Tap(Cell(5)->GetGameObject());
    Settle();
    EXPECT_THAT(links_.opened, ElementsAre("https://www.libsdl.org/"));
}

// Goes through the data in each supported language, so a credit with no text in one of them is
// reported with that language and its source value.
TEST_F(CreditDialogTest, EveryShippedCreditReadsInEachLanguageAndLinksOnlyToAWebPage) {
    ASSERT_FALSE(dialog_->credits.empty());
    EXPECT_EQ(dialog_->credits.front().cellType, CellType::Title);
    for (const Language language : Localization::supportLangs) {
        // The language has to be set before InCurrentLanguage() is called, as the row is resolved
        // for whichever one is current at that moment.
        Localization::SetCurrentLanguage(language);
        for (const CreditDialog::Credit& credit : dialog_->credits) {
            const CreditDialog::SettingsCreditData row = credit.InCurrentLanguage();
            EXPECT_FALSE(row.value.empty()) << ToString(language) << ": " << credit.value;
            // A title must have no link, a name may have one. A name without a link needs no
            // further check, so it falls through both branches.
            if (credit.cellType == CellType::Title) {
                EXPECT_FALSE(row.url) << row.value << ": a title links nowhere";
            } else if (row.url) {
                EXPECT_TRUE(platform::IsWebLink(*row.url)) << *row.url;
            }
        }
    }
}

} // namespace
