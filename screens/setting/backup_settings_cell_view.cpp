/*
 * Connects each button that is present to its handler, which asks the backup service for the
 * matching dialog; the row keeps no backup state and gets no result back.
 */
#include "screens/setting/backup_settings_cell_view.h"

#include "presentation/ui/button_extensions.h"
#include "state/services/services.h"

void BackupSettingsCellView::Start() {
    if (createBackupButton) {
        ButtonExtensions::OnClickWithNgDouble(*createBackupButton, *this, [this] { TapBackupSend(); });
    }
    if (restoreBackupButton) {
        ButtonExtensions::OnClickWithNgDouble(*restoreBackupButton, *this, [this] { TapBackupReceive(); });
    }
}

void BackupSettingsCellView::TapBackupSend() {
    services::Services::Backup().ShowUploadDialog();
}

void BackupSettingsCellView::TapBackupReceive() {
    services::Services::Backup().ShowRestoreDialog();
}
