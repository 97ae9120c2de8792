/*
 * Opens the backup dialogs in the stored world; only the restore dialog receives the quit
 * callback.
 */
#include "screens/backup/backup_service.h"

#include "screens/backup/backup_confirm_dialog.h"
#include "screens/backup/backup_input_dialog.h"

void BackupService::ShowUploadDialog() {
    BackupConfirmDialog::Show(world_);
}

void BackupService::ShowRestoreDialog() {
    BackupInputDialog::Show(world_, quit_);
}
