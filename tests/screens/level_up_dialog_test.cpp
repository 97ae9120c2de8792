/*
 * Gives the castle experience and checks the notice that the fixture's installed notices open in
 * response. Levels lists the level texts of the open notices, so one comparison covers both their
 * number and their content.
 */
#include "engine/ui/text.h"
#include "presentation/dialog/alert_dialog.h"
#include "screens/main/level_up_dialog.h"
#include "tests/screens/home_screen_fixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

class LevelUpDialogTest : public HomeScreenTest {
protected:
    // Experience enough for the castle's next level.
    void LevelUp() {
        // Adds exactly what the next level needs, so each call gains one level.
        Castle().AddExp(Castle().NextExp());
        Settle();
    }
    std::vector<std::string> Levels() {
        std::vector<std::string> levels;
        for (LevelUpDialog* dialog : Open<LevelUpDialog>()) {
            levels.push_back(dialog->levelText->GetText());
        }
        return levels;
    }
};

TEST_F(LevelUpDialogTest, ALevelUpOpensItsNoticeSilentlyWithTheFanfareAndTheWingsGrowing) {
    LevelUp();
    EXPECT_THAT(Levels(), ElementsAre("2"));
    // The usual dialog sound must stay silent, leaving the fanfare as the one sound played.
    EXPECT_EQ(ui_.SoundCount("ShowDialog"), 0);
    EXPECT_THAT(ui_.Sounds().oneShots,
                ElementsAre(std::pair<std::string, float>{"Sounds/SE/Home/LevelUp", 0.7f}));
    LevelUpDialog& dialog = *Newest<LevelUpDialog>();
    // Half a second catches the wings partly grown; after 1.1 seconds in total they must have
    // reached full size.
    StepSeconds(0.5);
    const float halfway = dialog.leftWing->GetTransform().localScale.x;
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 1);
    StepSeconds(0.6);
    EXPECT_EQ(dialog.leftWing->GetTransform().localScale.x, 1);
    EXPECT_EQ(dialog.rightWing->GetTransform().localScale.x, -1) << "the right wing is the left one mirrored";
}

TEST_F(LevelUpDialogTest, ALevelUpOverAnotherDialogShowsOneNoticeAndTheNextOnlyOnceItHasClosed) {
    AlertDialog::Show(World(), "an alert");
    Settle();
    LevelUp();
    LevelUp();
    EXPECT_EQ(Castle().Level(), 3) << "the second level is gained all the same";
    EXPECT_THAT(Levels(), ElementsAre("2"));
    EXPECT_EQ(Open<AlertDialog>().size(), 1u) << "the notice opens over the alert";

    CloseDialogs();
    LevelUp();
    // Level 3 was gained while a notice was open and gets none of its own later: after closing,
    // the next level-up shows 4 alone.
    EXPECT_THAT(Levels(), ElementsAre("4"));
}

} // namespace
