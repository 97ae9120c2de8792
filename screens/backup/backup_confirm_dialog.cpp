/*
 * Runs a backup from the tap on the submit button to the code shown at the end. TapSubmitButton
 * checks the time and the interval, saves the game, pauses SceneWatcher and schedules Send a few
 * frames later. Send uploads, resumes the watcher and then opens either a failure alert or the
 * result dialog. The sending_ flag spans the delay and the upload: it blocks a second tap, holds
 * the dialog open and tells OnDestroy that the watcher is still paused.
 */
#include "screens/backup/backup_confirm_dialog.h"

#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/world.h"
#include "presentation/dialog/alert_dialog.h"
#include "presentation/dialog/dialog_fields.h"
#include "presentation/ui/button_extensions.h"
#include "screens/backup/backup_result_dialog.h"
#include "state/config/settings.h"
#include "state/models/game_data.h"
#include "state/persist/storage_manager.h"
#include "state/services/services.h"
#include "state/startup/data_center.h"
#include "state/startup/scene_watcher.h"
#include "state/text/localize_master.h"

void BackupConfirmDialog::Show(engine::World& world) {
    Dialog::Show<BackupConfirmDialog>(world, Path, false, {});
}

void BackupConfirmDialog::Start() {
    if (engine::ui::Button* submit = submitButton.Get()) {
        ButtonExtensions::OnClickWithNgDouble(*submit, *this, [this] { TapSubmitButton(); });
    }
}

void BackupConfirmDialog::TapSubmitButton() {
    if (sending_ || isClosing) {
        return;
    }
    const std::optional<engine::DateTime> now = DataCenter::GetNetworkTime();
    GameData* data = DataCenter::data.get();
    // A missing network time and a game that is not loaded get the same notice.
    if (!now || !DataCenter::loaded || data == nullptr) {
        AlertDialog::Show(GetWorld(), LocalizeMaster::System().Get("NotNetwork"));
        return;
    }
    if (Settings::ProductionMode &&
        engine::SecondsBetween(data->lastBackupTime, *now) < BackupIntervalSeconds) {
        ShowFailure("FailedDay");
        return;
    }
    // The archive holds what is on disk: every change reaches it first, or nothing is uploaded.
    data->ClearModelSaveIds();
    if (!data->SaveProc()) {
        ShowFailure("FailedSave");
        return;
    }
    sending_ = true;
    if (engine::ui::Button* submit = submitButton.Get()) {
        submit->SetInteractable(false);
    }
    SceneWatcher::Enable = false;
    // The start time is captured at the tap, so the delay and the upload do not shift the time
    // that is recorded. The timer is tied to the dialog's lifetime because it uses `this`.
    GetWorld().Timers().AfterFrames(OwnerLifetime(), SendDelayFrames, [this, startedAt = *now] {
        Send(startedAt).BindTo(OwnerLifetime()).Forget();
    });
}

engine::Task<> BackupConfirmDialog::Send(engine::DateTime startedAt) {
    const std::optional<std::string> token = co_await services::Services::Backup().Send(startedAt);
    SceneWatcher::Enable = true;
    // Must be cleared before Close below, as BeforeClose refuses while it is set.
    sending_ = false;
    if (!token) {
        ShowFailure("Failed");
        co_return;
    }
    BackupResultDialog::Show(GetWorld(), *token);
    // Read again after the upload, since the pointer from the tap may no longer hold. The time is
    // recorded only on success, so a failed upload does not start the interval.
    if (GameData* data = DataCenter::data.get()) {
        data->lastBackupTime = engine::ToLocal(startedAt);
        data->ForceSave(data->storageManager.get());
    }
    Close();
}

void BackupConfirmDialog::OnDestroy() {
    // Covers a dialog destroyed during the delay or the upload, when Send does not get to resume
    // the watcher.
    if (sending_) {
        SceneWatcher::Enable = true;
    }
    Dialog::OnDestroy();
}

void BackupConfirmDialog::ShowFailure(const char* key) {
    AlertDialog::Show(GetWorld(), Localization::MultiLine::Get(key, localize));
}

namespace {

void RegisterBackupConfirmDialogComponents(engine::templates::ComponentRegistry& registry) {
    registry.Register<BackupConfirmDialog>(
        "BackupConfirmDialog", [](engine::templates::FieldTable<BackupConfirmDialog>& table) {
            DialogFields(table)
                .Reference<engine::ui::Button>("submitButton", &BackupConfirmDialog::submitButton)
                .Field("localize", &BackupConfirmDialog::localize);
        });
}

} // namespace

const DialogRegistration BackupConfirmDialog::Registration{
    "BackupConfirmDialog", DialogRegistration::Source::Address, Path, &RegisterBackupConfirmDialogComponents};
