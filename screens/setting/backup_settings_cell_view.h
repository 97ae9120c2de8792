#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/ui/button.h"

// The cloud backup's two doors: the upload dialog and the restore dialog, which the backup service
// opens.
class BackupSettingsCellView final : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Button> createBackupButton;
    engine::Ref<engine::ui::Button> restoreBackupButton;

    void TapBackupSend();
    void TapBackupReceive();

protected:
    void Start() override;
};
