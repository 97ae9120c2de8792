/*
 * Takes a backup code and restores the saved game from it. FinishInput raises restoring_, pauses
 * SceneWatcher and starts Restore, which may outlive the dialog. A failure resumes the watcher and
 * leaves the dialog open for another try; a success leaves it paused and hands the restart and the
 * quit callback to the alert.
 */
#include "screens/backup/backup_input_dialog.h"

#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/world.h"
#include "presentation/dialog/alert_dialog.h"
#include "presentation/dialog/dialog_fields.h"
#include "presentation/ui/button_extensions.h"
#include "state/services/services.h"
#include "state/startup/data_center.h"
#include "state/startup/scene_watcher.h"

void BackupInputDialog::Show(engine::World& world, std::function<void()> quit) {
    Dialog::Show<BackupInputDialog>(
        world, Path, false, [quit = std::move(quit)](BackupInputDialog& dialog) { dialog.quit = quit; });
}

void BackupInputDialog::Start() {
    if (engine::ui::Button* ok = okButton.Get()) {
        ButtonExtensions::OnClickWithNgDouble(*ok, *this, [this] { FinishInput(); });
    }
}

void BackupInputDialog::FinishInput() {
    // One restore at a time: a second tap during the download would start another over it.
    if (restoring_ || isClosing) {
        return;
    }
    restoring_ = true;
    SceneWatcher::Enable = false;
    // Not bound to the dialog: a restore under way ends with its alert even if the dialog went.
    Restore(inputText ? inputText->GetText() : std::string()).Forget();
}

engine::Task<> BackupInputDialog::Restore(std::string token) {
    // Everything needed after the wait is copied to locals here, while the dialog surely exists.
    // Past the co_await, members may be touched only after asking `alive`.
    engine::World& world = GetWorld();
    const engine::LifetimeView alive = OwnerLifetime();
    const std::string success = Localization::MultiLine::Get("Success", localization);
    const std::string failed = Localization::MultiLine::Get("Failed", localization);
    std::function<void()> quitAfter = quit;
    const bool restored = co_await services::Services::Backup().Receive(std::move(token));
    if (alive.Alive()) {
        restoring_ = false;
    }
    if (!restored) {
        SceneWatcher::Enable = true;
        AlertDialog::Show(world, failed);
        co_return;
    }
    // The driver stays paused: the game in memory is the old one. The alert opens over any other,
    // so the player always gets the way out.
    AlertDialog::Show(
        world, std::nullopt, success,
        [quitAfter] {
            // Runs even when no quit callback was given. The callback is the copy taken before the
            // wait, so it works with the dialog gone.
            DataCenter::ReStart();
            if (quitAfter) {
                quitAfter();
            }
        },
        false, true);
    // The flag cleared above lets BeforeClose agree; with restoring_ still set this call would be
    // refused.
    if (alive.Alive()) {
        Close();
    }
}

namespace {

void RegisterBackupInputDialogComponents(engine::templates::ComponentRegistry& registry) {
    registry.Register<BackupInputDialog>(
        "BackupInputDialog", [](engine::templates::FieldTable<BackupInputDialog>& table) {
            DialogFields(table)
                .Reference<engine::ui::InputField>("inputText", &BackupInputDialog::inputText)
                .Reference<engine::ui::Button>("okButton", &BackupInputDialog::okButton)
                .Field("localization", &BackupInputDialog::localization);
        });
}

} // namespace

const DialogRegistration BackupInputDialog::Registration{
    "BackupInputDialog", DialogRegistration::Source::Address, Path, &RegisterBackupInputDialogComponents};
