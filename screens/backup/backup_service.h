#pragma once

#include "online/backup/backup.h"

#include <functional>

namespace engine {
class World;
}

// The cloud backup as the settings rows reach it: the upload and restore over the backend, and the
// two dialogs that run them.
class BackupService final : public online::Backup {
public:
    // quit ends the program after a restore.
    BackupService(online::BackendClient& client, engine::World& world, std::function<void()> quit)
        : Backup(client), world_(world), quit_(std::move(quit)) {}

    void ShowUploadDialog() override;
    void ShowRestoreDialog() override;

private:
    engine::World& world_;
    std::function<void()> quit_;
};
