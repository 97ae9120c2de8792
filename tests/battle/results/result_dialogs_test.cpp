/*
 * Opens the victory and defeat dialogs over a saved game at stage 12 and checks what they do to
 * its gold and stage. A test shows a dialog, steps the UI until it can be found, calls its
 * handlers directly and then reads the saved game, which the fixture shares with DataCenter. The
 * video tests install a recording video service before the dialog opens and end the playback by
 * hand.
 */
#include "battle/results/battle_components.h"
#include "battle/results/stage_clear_dialog.h"
#include "battle/results/stage_failed_dialog.h"
#include "engine/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "presentation/dialog/alert_dialog.h"
#include "presentation/dialog/confirm_dialog.h"
#include "presentation/sound/sound_manager.h"
#include "state/models/game_data.h"
#include "state/models/model.h"
#include "state/startup/data_center.h"
#include "tests/support/captured_log.h"
#include "tests/support/game/game_ui.h"
#include "tests/support/services/recording_video.h"
#include "tests/support/shipped_content.h"

#include <gtest/gtest.h>

namespace {

// The result dialogs of the shipped pack in the game's UI, over a saved game at a stage.
class ResultDialogTest : public ::testing::Test {
protected:
    ResultDialogTest() {
        // The master pool is static and outlives a test, so it is emptied before the new game is
        // created.
        Model::PooLResourceMasters.clear();
        battle::RegisterBattleComponents(engine::templates::GetComponentRegistry());
        data_ = std::make_shared<GameData>();
        data_->CreateNewGame();
        // The game stands at stage 12 from here on: a win is expected to leave Attacks() at 13, a
        // loss of 3 at 9.
        data_->castle.AddReward(12, 0, 0, true);
        DataCenter::data = data_;
        DataCenter::loaded = true;
    }
    ~ResultDialogTest() override {
        // The sounds still loading end first, so no load is left waiting when the content goes.
        ui_.Step(5);
        // They made a silent sound manager; it must go before the object handles do.
        SoundManager::Reset();
    }
    // Ten frames give the dialog time to open; the lookup then goes by the type's own Path. Null
    // means that no object stands there or that it lacks the component, so callers assert before
    // use.
    template <class T> T* Opened() {
        for (int frame = 0; frame < 10; ++frame) {
            ui_.Step();
        }
        engine::GameObject* root = ui_.World().Find(T::Path);
        return root != nullptr ? root->GetComponent<T>() : nullptr;
    }
    // Agrees to the confirmation opened last.
    void Agree() {
        ui_.Step(2);
        ui_.Agree();
    }

    // Members are built in this order and destroyed in reverse, so the UI goes before the content.
    support::CapturedLog log_;
    support::ShippedContent content_{CASTLE_CARDS_CONTENT_DIR};
    support::GameUi ui_{{720, 1280, {1280, 1920}, true, false}};
    std::shared_ptr<GameData> data_;
};

TEST_F(ResultDialogTest, AWinPaysItsRewardOnceAndGoesOnOnce) {
    int next = 0;
    StageClearDialog::Show(
        ui_.World(), [&next] { ++next; }, 0);
    StageClearDialog* dialog = Opened<StageClearDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->attacksText->GetText(), "+1");
    EXPECT_GT(dialog->rewardGold, 0);
    EXPECT_FALSE(dialog->isCloseTapOutFrame) << "a tap beside the frame must not lose the reward";
    EXPECT_FALSE(dialog->adRewardButton->GetGameObject().ActiveSelf()) << "no video is loaded";
    const int gold = data_->GetGold();
    const int gained = dialog->rewardGold;
    dialog->GetReward();
    // The second call stands for a repeated tap and must change nothing: the gold, the stage and
    // the callback below all count one reward.
    dialog->GetReward();
    EXPECT_EQ(data_->GetGold(), gold + gained);
    EXPECT_EQ(data_->castle.Attacks(), 13);
    EXPECT_EQ(next, 1);
}

TEST_F(ResultDialogTest, ARankingWinShowsMaxPaysByTheOpponentsLevelAndKeepsTheStage) {
    StageClearDialog::Show(
        ui_.World(), [] {}, 7);
    StageClearDialog* dialog = Opened<StageClearDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->attacksText->GetText(), "MAX");
    // The gold may fall anywhere from 10500 to 17500, a quarter either way of 14000.
    EXPECT_NEAR(dialog->rewardGold, 14000, 14000 * 0.25);
    dialog->GetReward();
    EXPECT_EQ(data_->castle.Attacks(), 12);
}

// A stage battle's victory with a rewarded video loaded.
class ResultVideoTest : public ResultDialogTest {
protected:
    ResultVideoTest() {
        video_.loaded = true;
        services::Services::Install(video_);
    }
    StageClearDialog* OpenVictory() {
        StageClearDialog::Show(
            ui_.World(), [] {}, 0);
        return Opened<StageClearDialog>();
    }

    support::RecordingVideo video_;
};

TEST_F(ResultVideoTest, AVideoClosedEarlyLeavesTheRewardToBeTakenAndAFullOneTriplesTheGold) {
    StageClearDialog* dialog = OpenVictory();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->adRewardButton->GetGameObject().ActiveSelf());
    dialog->TapAdRewardButton();
    Agree();
    EXPECT_FALSE(dialog->rewardButton->GetGameObject().ActiveSelf());
    video_.Finish(services::VideoPort::VideoAction::Close);
    EXPECT_TRUE(dialog->rewardButton->GetGameObject().ActiveSelf()) << "the collect button comes back";
    // Gold is read after the closed video, so the sums below cover the second try. With 500 gold
    // and a reward of 100, the finished video gives 700 at once and closing the notice 800.
    const int gold = data_->GetGold();
    const int reward = dialog->rewardGold;
    dialog->TapAdRewardButton();
    Agree();
    video_.Finish(services::VideoPort::VideoAction::Reward);
    EXPECT_EQ(data_->GetGold(), gold + 2 * reward);
    ui_.Step(10);
    AlertDialog* notice = ui_.Newest<AlertDialog>();
    ASSERT_NE(notice, nullptr) << "the notice of the tripled gold";
    notice->Close();
    ui_.Step(30);
    EXPECT_EQ(data_->GetGold(), gold + 3 * reward) << "its close pays the reward";
}

TEST_F(ResultVideoTest, AVideoGoneBeforeTheConfirmationPlaysNothingAndKeepsTheRewardButton) {
    StageClearDialog* dialog = OpenVictory();
    ASSERT_NE(dialog, nullptr);
    dialog->TapAdRewardButton();
    // The video goes away between the tap and the answer, so agreeing has to check for it again.
    video_.loaded = false;
    Agree();
    EXPECT_EQ(video_.Plays(), 0);
    EXPECT_TRUE(dialog->rewardButton->GetGameObject().ActiveSelf()) << "the reward is still to be taken";
}

TEST_F(ResultDialogTest, ADefeatAboveStageTenSetsTheStageBackAsShown) {
    int next = 0;
    StageFailedDialog::Show(ui_.World(), [&next] { ++next; });
    StageFailedDialog* dialog = Opened<StageFailedDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_LE(dialog->loseAttacks, -2);
    EXPECT_GE(dialog->loseAttacks, -4);
    EXPECT_EQ(dialog->attacksText->GetText(), std::to_string(dialog->loseAttacks));
    EXPECT_FALSE(dialog->isCloseTapOutFrame);
    dialog->GetReward();
    dialog->GetReward();
    // The loss is negative, so a shown -3 takes stage 12 to 9; the second call must not take it on
    // to 6.
    EXPECT_EQ(data_->castle.Attacks(), 12 + dialog->loseAttacks);
    EXPECT_EQ(next, 1);
}

} // namespace
