/*
 * Puts daily events on the player's castle, opens the dialog over them and checks what each row
 * offers and what a claim pays. Events must be set before the dialog opens, since its rows are
 * made for the list of that moment; one test swaps the list afterwards to show that an outdated
 * row pays nothing. Claims go either through the visible button or straight to the row's
 * TapReward(), which reaches the refusals a hidden button would keep out of reach.
 */
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/main/daily_event_cell_view.h"
#include "screens/main/daily_event_dialog.h"
#include "screens/main/main_scene.h"
#include "screens/main/reward_monster_dialog.h"
#include "tests/screens/home_screen_fixture.h"
#include "tests/state/models/make_daily_event.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

// The day's events of a player owning a goblin, an imp and an ogre (level 5 each), in the dialog
// the main screen's button opens.
class DailyEventDialogTest : public HomeScreenTest {
protected:
    void SetUp() override {
        HomeScreenTest::SetUp();
        // The English name is filled in because the task text is built from it, as in "Win with
        // Goblin in your deck". Each monster starts with a count of 1, so a reward of 2 makes 3.
        for (const char* name : {"Goblin", "Imp", "Ogre"}) {
            auto master = MonsterKind(name);
            master->LCName = {{Language::English, name}};
            data_->monsters.push_back(Owned(master, 5));
        }
    }
    // Replaces the whole list and does not touch a dialog that is already open.
    void Events(std::vector<DailyEvent> events) { Castle().dailyEvents = std::move(events); }
    // Opens the dialog and lets its frame pop in.
    void OpenDialog() {
        DailyEventDialog::Show(World());
        StepSeconds(0.5);
    }
    // A child of the row's panel in the open dialog.
    engine::GameObject& InRow(int row, const std::string& child = "") {
        const std::string path = "Frame/List/Content/DailyEventCellView " + std::to_string(row);
        return Below(Newest<DailyEventDialog>()->GetGameObject(),
                     child.empty() ? path : path + "/Panel/" + child);
    }
    DailyEventCellView& Cell(int row) { return *InRow(row).GetComponent<DailyEventCellView>(); }
    bool Shows(int row, const char* child) { return InRow(row, child).ActiveInHierarchy(); }
    std::string TextIn(int row, const char* child) {
        return InRow(row, child).GetComponent<engine::ui::Text>()->GetText();
    }
    // Returns the player's own monster, so its count is current at each call. A name that is not
    // owned throws, which fails the test with a clear cause.
    Monster& Owns(const char* name) {
        for (const auto& monster : data_->monsters) {
            if (monster->Master()->name == name) {
                return *monster;
            }
        }
        throw std::logic_error("not owned");
    }
    // The notices of rewards open now, by their amounts.
    std::vector<std::string> RewardNotices() {
        std::vector<std::string> amounts;
        for (RewardMonsterDialog* dialog : Open<RewardMonsterDialog>()) {
            amounts.push_back(dialog->rewardText->GetText());
        }
        return amounts;
    }
};

// The events are given as monster, wins so far, wins needed and copies still to be paid. No copies
// left means claimed, so the ogre at 4 of 4 with 0 shows the done mark instead of the button.
TEST_F(DailyEventDialogTest, EachRowShowsItsTaskAndProgressAndOffersTheClaimOnlyOnceReached) {
    Events(
        {MakeDailyEvent("Goblin", 2, 3, 2), MakeDailyEvent("Imp", 3, 3, 2), MakeDailyEvent("Ogre", 4, 4, 0)});
    OpenDialog();
    EXPECT_EQ(TextIn(0, "Message"), "Win with Goblin in your deck");
    EXPECT_EQ(TextIn(0, "Progress"), "Wins: 2/3");
    EXPECT_TRUE(Shows(0, "Card"));
    EXPECT_FALSE(Shows(0, "RewardButton")) << "2 of 3";
    EXPECT_FALSE(Shows(0, "Done"));
    EXPECT_TRUE(Shows(1, "RewardButton")) << "3 of 3, unclaimed";
    EXPECT_FALSE(Shows(1, "Done"));
    EXPECT_FALSE(Shows(2, "RewardButton")) << "claimed";
    EXPECT_TRUE(Shows(2, "Done"));
}

TEST_F(DailyEventDialogTest, AClaimPaysTheCopiesOnceAndShowsTheReward) {
    Events({MakeDailyEvent("Goblin", 2, 3, 2), MakeDailyEvent("Imp", 3, 3, 2)});
    OpenDialog();
    ui_.Tap(InRow(1, "RewardButton"));
    Settle();
    EXPECT_THAT(RewardNotices(), ElementsAre("+2"));
    EXPECT_EQ(Owns("Imp").Count(), 3);
    EXPECT_TRUE((*Castle().dailyEvents)[1].IsDone());
    EXPECT_FALSE(Shows(1, "RewardButton"));
    EXPECT_TRUE(Shows(1, "Done"));

    Newest<RewardMonsterDialog>()->Close(true, false);
    StepSeconds(0.5);
    // The button is hidden by now, so the claim is made on the row directly; the event itself must
    // refuse to pay twice.
    Cell(1).TapReward();
    Settle();
    EXPECT_THAT(RewardNotices(), ElementsAre()) << "nothing is left to claim";
    EXPECT_EQ(Owns("Imp").Count(), 3);
}

// Both claims come before Settle(), so the second meets the first one's notice. Each is paid in
// full, 1 + 4 goblins and 1 + 2 imps, but only "+4" is announced.
TEST_F(DailyEventDialogTest, ASecondClaimWhileTheNoticeIsOpenPaysButShowsNoSecondNotice) {
    Events({MakeDailyEvent("Goblin", 3, 3, 4), MakeDailyEvent("Imp", 3, 3, 2)});
    OpenDialog();
    Cell(0).TapReward();
    Cell(1).TapReward();
    Settle();
    EXPECT_THAT(RewardNotices(), ElementsAre("+4"));
    EXPECT_EQ(Owns("Goblin").Count(), 5);
    EXPECT_EQ(Owns("Imp").Count(), 3);
}

// An event for an unowned monster still shows its wins but has nobody to pay, so a claim leaves it
// open and not done. A default event has no target and counts as done already.
TEST_F(DailyEventDialogTest, AnEventWhoseMonsterIsNotOwnedShowsNoCardAndNoClaim) {
    Events({MakeDailyEvent("Lost", 3, 3, 2), DailyEvent{}});
    OpenDialog();
    EXPECT_FALSE(Shows(0, "Card"));
    EXPECT_FALSE(Shows(0, "RewardButton"));
    EXPECT_EQ(TextIn(0, "Message"), "-");
    EXPECT_EQ(TextIn(0, "Progress"), "Wins: 3/3");
    Cell(0).TapReward();
    Settle();
    EXPECT_THAT(RewardNotices(), ElementsAre());
    EXPECT_FALSE((*Castle().dailyEvents)[0].IsDone()) << "nothing was paid";
    EXPECT_FALSE(Shows(1, "Card")) << "an event made without a target";
    EXPECT_TRUE(Shows(1, "Done"));
}

TEST_F(DailyEventDialogTest, AClaimOfAnEventReplacedMeanwhileIsRefused) {
    Events({MakeDailyEvent("Imp", 3, 3, 2)});
    OpenDialog();
    // The new event is also reached and unclaimed, so only the mismatch with the row's imp can
    // stop the payment. Neither monster may gain a copy.
    Events({MakeDailyEvent("Goblin", 3, 3, 1)});
    Cell(0).TapReward();
    Settle();
    EXPECT_THAT(RewardNotices(), ElementsAre());
    EXPECT_EQ(Owns("Imp").Count(), 1);
    EXPECT_EQ(Owns("Goblin").Count(), 1);
}

TEST_F(DailyEventDialogTest, TheMainScreensButtonOpensTheDialogOnce) {
    Events({MakeDailyEvent("Imp", 3, 3, 2)});
    auto& button = support::MakeUiObject(World(), ui_.Canvas(), "DailyEventButton",
                                         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200}});
    button.AddComponent<engine::ui::Image>();
    auto& main = World().CreateObject("Main").AddComponent<MainScene>();
    // The scene gets its button before Settle() runs it, so the button is in place by the time the
    // scene starts.
    main.dailyEventButton = &button.AddComponent<engine::ui::Button>();
    data_->helpBit = static_cast<HelpBit>(~std::uint64_t{0});
    Settle();
    TapOn("MainCanvas/DailyEventButton");
    Pause();
    TapOn("MainCanvas/DailyEventButton");
    // Exactly one dialog after two taps: the second tap must not stack another on top.
    EXPECT_EQ(Open<DailyEventDialog>().size(), 1u);
}

} // namespace
