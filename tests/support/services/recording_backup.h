#pragma once

#include "state/services/services.h"

#include <optional>
#include <string>
#include <vector>

namespace support {

// Keeps what was sent and asked for and the dialogs opened, and answers with the code and result the
// test sets.
class RecordingBackup final : public services::BackupPort {
public:
    ~RecordingBackup() override { services::Services::Uninstall(*this); }

    engine::Task<std::optional<std::string>> Send(engine::DateTime startedAt) override {
        sends.push_back(startedAt);
        co_return code;
    }
    engine::Task<bool> Receive(std::string token) override {
        receives.push_back(std::move(token));
        co_return restores;
    }
    void ShowUploadDialog() override { ++uploadDialogs; }
    void ShowRestoreDialog() override { ++restoreDialogs; }

    std::optional<std::string> code;
    bool restores = false;
    std::vector<engine::DateTime> sends;
    std::vector<std::string> receives;
    int uploadDialogs = 0;
    int restoreDialogs = 0;
};

} // namespace support
