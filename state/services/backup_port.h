#pragma once

#include "engine/date_time.h"
#include "engine/task.h"

#include <optional>
#include <string>

namespace services {

// The cloud backup of the save folders under a six-character code.
class BackupPort {
public:
    virtual ~BackupPort() = default;
    // Uploads the save folders; the code they are kept under, or nothing when the upload failed.
    // startedAt is the trusted time of the request.
    virtual engine::Task<std::optional<std::string>> Send(engine::DateTime startedAt) = 0;
    // Replaces the save folders with those kept under the code; false when nothing was restored.
    virtual engine::Task<bool> Receive(std::string token) = 0;
    // The settings screen's backup row: the dialog that uploads after a confirmation, and the one
    // where the player types a code to restore.
    virtual void ShowUploadDialog() = 0;
    virtual void ShowRestoreDialog() = 0;
};

// No cloud: every upload and restore fails, the save folders stay as they are, and no dialog opens.
class NullBackup final : public BackupPort {
public:
    engine::Task<std::optional<std::string>> Send(engine::DateTime) override { co_return std::nullopt; }
    engine::Task<bool> Receive(std::string) override { co_return false; }
    void ShowUploadDialog() override {}
    void ShowRestoreDialog() override {}
};

} // namespace services
