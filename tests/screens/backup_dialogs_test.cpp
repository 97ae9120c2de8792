/*
 * Takes the backup dialogs through uploads and restores that succeed, fail, are refused or are cut
 * off. A recording port stands in for the backup service: it keeps what was sent or asked for and
 * answers from the fields a test sets. The dialogs pause the driver, seen as SceneWatcher::Enable,
 * while they work, so the tests follow that flag from the tap to the outcome. Outcomes need frames
 * to pass, hence the Settle calls between a tap and its checks.
 */
#include "engine/templates/component_registry.h"
#include "engine/ui/input_field.h"
#include "screens/backup/backup_confirm_dialog.h"
#include "screens/backup/backup_input_dialog.h"
#include "screens/backup/backup_result_dialog.h"
#include "state/config/settings.h"
#include "state/startup/scene_watcher.h"
#include "tests/screens/screen_fixture.h"
#include "tests/support/services/recording_backup.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The two backup dialogs over a loaded game, with a backup port that answers as the test says.
class BackupDialogsTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The dialogs are built from the game's own templates, and their components have to be
        // registered before one is shown.
        content_.CopyFrom(CASTLE_CARDS_CONTENT_DIR, "Assets/Scenes/Dialog/Setting");
        engine::templates::ComponentRegistry& registry = engine::templates::GetComponentRegistry();
        for (const DialogRegistration* dialog :
             {&BackupConfirmDialog::Registration, &BackupInputDialog::Registration,
              &BackupResultDialog::Registration}) {
            dialog->registerComponents(registry);
        }
        services::Services::Install(backup_);
    }
    void TearDown() override {
        Settings::ProductionMode = productionMode_;
        ScreenTest::TearDown();
    }

    BackupConfirmDialog& OpenConfirm() {
        BackupConfirmDialog::Show(World());
        Settle();
        auto* dialog = ui_.Newest<BackupConfirmDialog>();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    // Fills in the code without submitting it; tests call FinishInput themselves. Quitting is
    // passed in as a callback, so here it just counts.
    BackupInputDialog& OpenInput(std::string code) {
        BackupInputDialog::Show(World(), [this] { ++quits_; });
        Settle();
        auto* dialog = ui_.Newest<BackupInputDialog>();
        EXPECT_NE(dialog, nullptr);
        dialog->inputText->SetText(std::move(code));
        return *dialog;
    }
    // An alert must be open. The half second lets it go before the next tap.
    void CloseAlert() {
        ui_.Newest<AlertDialog>()->Close();
        StepSeconds(0.5);
    }
    // Lets an alert asked for open first.
    bool LastAlertStartsWith(std::string_view text) {
        Settle();
        return !Shown().empty() && Shown().back().starts_with("alert:" + std::string(text));
    }

    support::RecordingBackup backup_;
    int quits_ = 0;
    // Read while the fixture is constructed, before a test can change the mode, and put back in
    // TearDown.
    bool productionMode_ = Settings::ProductionMode;
};

TEST_F(BackupDialogsTest, AnUploadSavesFirstPausesTheDriverAndShowsTheCode) {
    backup_.code = "a7K2xQ";
    OpenConfirm().TapSubmitButton();
    EXPECT_FALSE(SceneWatcher::Enable);
    // No frame has passed since the tap, so the save and the pause both happen within the tap
    // itself.
    EXPECT_TRUE(fs::exists(folder_.Data() / "GameData" / "GameData.data")) << "saved before anything is read";
    Settle();
    ASSERT_EQ(backup_.sends.size(), 1u);
    Settle();
    EXPECT_EQ(backup_.sends[0], *DataCenter::GetNetworkTime());
    EXPECT_TRUE(SceneWatcher::Enable);
    const auto* result = ui_.Newest<BackupResultDialog>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->tokenText->GetText(), "a7K2xQ");
    EXPECT_FALSE(result->tokenText->supportRichText);
    EXPECT_FALSE(result->isCloseTapOutFrame);
    // The same moment that was sent, but stored as local time.
    EXPECT_EQ(data_->lastBackupTime, engine::ToLocal(backup_.sends[0]));
    StepSeconds(0.5);
    EXPECT_TRUE(ui_.Open<BackupConfirmDialog>().empty());
}

TEST_F(BackupDialogsTest, AFailedUploadSaysSoResumesTheDriverAndKeepsTheLastBackupTime) {
    const engine::DateTime before = data_->lastBackupTime;
    // With no code set, the port answers the upload as failed. The last backup time has to stay,
    // because the two-hour wait counts from it and a failure shouldn't start that wait anew.
    OpenConfirm().TapSubmitButton();
    Settle();
    EXPECT_EQ(backup_.sends.size(), 1u);
    EXPECT_TRUE(SceneWatcher::Enable);
    EXPECT_TRUE(LastAlertStartsWith("The backup failed"));
    EXPECT_EQ(data_->lastBackupTime, before);
    EXPECT_TRUE(ui_.Open<BackupResultDialog>().empty());
}

TEST_F(BackupDialogsTest, ADialogForcedAwayMidUploadLeavesTheDriverRunning) {
    OpenConfirm().TapSubmitButton();
    // No frame is stepped between the tap and this, so the upload can't have finished. Closing the
    // dialog has to resume the driver, or it would stay paused with nobody left to restart it.
    CloseDialogs();
    EXPECT_TRUE(SceneWatcher::Enable);
}

TEST_F(BackupDialogsTest, NothingIsUploadedWithoutTrustedTimeASaveOrTwoHours) {
    Settings::ProductionMode = true;
    const engine::DateTime now = *DataCenter::GetNetworkTime();
    // One hour ago, inside the two-hour limit. The next attempt uses 7201 seconds, one second past
    // it, so that check lets it through to the save.
    data_->lastBackupTime = engine::ToLocal(now.AddSeconds(-3600));
    OpenConfirm().TapSubmitButton();
    EXPECT_TRUE(LastAlertStartsWith("You can back up once every 2 hours"));
    CloseAlert();

    data_->lastBackupTime = engine::ToLocal(now.AddSeconds(-2 * 3600 - 1));
    // Nothing can be created under this directory of the proc file system, whatever the user's
    // rights, so the save fails. Making the link throws if GameData already exists, so the refused
    // tap above must not have saved.
    fs::create_directory_symlink("/proc/self/fdinfo", folder_.Data() / "GameData");
    ui_.Newest<BackupConfirmDialog>()->TapSubmitButton();
    EXPECT_TRUE(LastAlertStartsWith("The game could not be saved"));
    CloseAlert();

    DataCenter::ClearNetworkTime();
    ui_.Newest<BackupConfirmDialog>()->TapSubmitButton();
    Settle();
    // Covers the three taps together: none of them reached the port.
    EXPECT_TRUE(backup_.sends.empty());
    EXPECT_TRUE(SceneWatcher::Enable);
}

TEST_F(BackupDialogsTest, AFailedRestoreSaysSoAndResumesTheDriver) {
    OpenInput("a7K2xQ").FinishInput();
    Settle();
    // The port got the code as typed, so the failure is its answer and not a refusal before
    // asking.
    EXPECT_EQ(backup_.receives, std::vector<std::string>{"a7K2xQ"});
    EXPECT_TRUE(SceneWatcher::Enable);
    EXPECT_TRUE(LastAlertStartsWith("The restore failed"));
    EXPECT_EQ(quits_, 0);
}

TEST_F(BackupDialogsTest, ARestoreIsToldOverAnyOtherAlertAndItsClosingQuitsWithTheDriverPaused) {
    backup_.restores = true;
    BackupInputDialog& input = OpenInput("a7K2xQ");
    // Opened first, so the restore has to add its own alert on top instead of giving way to one
    // already open.
    AlertDialog::Show(World(), "Another alert");
    Settle();
    input.FinishInput();
    Settle();
    const std::vector<AlertDialog*> alerts = ui_.Open<AlertDialog>();
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_TRUE(LastAlertStartsWith("Your game is restored"));
    EXPECT_FALSE(SceneWatcher::Enable);
    ui_.Newest<AlertDialog>()->Close();
    StepSeconds(0.5);
    EXPECT_EQ(quits_, 1);
    EXPECT_EQ(DataCenter::data, nullptr);
    // After a restore the driver stays paused, unlike after a failure: the game's data has been
    // dropped and there is nothing left for it to work on.
    EXPECT_FALSE(SceneWatcher::Enable);
}

} // namespace
