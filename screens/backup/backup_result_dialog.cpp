/*
 * Opens the dialog that displays a backup code, filling it in through the setup callback given to
 * Dialog::Show. The code is copied into that callback, so the caller's string need not outlive the
 * call.
 */
#include "screens/backup/backup_result_dialog.h"

#include "engine/templates/component_registry.h"
#include "engine/ui/text.h"
#include "presentation/dialog/dialog_fields.h"

void BackupResultDialog::Show(engine::World& world, const std::string& token) {
    Dialog::Show<BackupResultDialog>(world, Path, false, [token](BackupResultDialog& dialog) {
        dialog.isCloseTapOutFrame = false;
        if (engine::ui::Text* text = dialog.tokenText.Get()) {
            // Rich text is turned off before the code is set, so characters that look like markup
            // appear as they are and the player copies the exact code.
            text->supportRichText = false;
            text->SetText(token);
        }
    });
}

namespace {

void RegisterBackupResultDialogComponents(engine::templates::ComponentRegistry& registry) {
    registry.Register<BackupResultDialog>(
        "BackupResultDialog", [](engine::templates::FieldTable<BackupResultDialog>& table) {
            DialogFields(table).Reference<engine::ui::Text>("tokenText", &BackupResultDialog::tokenText);
        });
}

} // namespace

const DialogRegistration BackupResultDialog::Registration{
    "BackupResultDialog", DialogRegistration::Source::Address, Path, &RegisterBackupResultDialogComponents};
