#pragma once

#include "engine/lifetime.h"
#include "online/client/backend_client.h"
#include "state/services/backup_port.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace online {

// The cloud backup over the backend: the save folders as one archive under a fresh code, a record
// of the code in the registry, and the restore that puts them back whole or not at all.
class Backup : public services::BackupPort {
public:
    static constexpr std::string_view FirebaseRealtimeDatabaseBackupPath = "Backup";
    static constexpr std::string_view LocalBackPath = "/Backup.zip";
    static constexpr std::string_view TokenCharacters =
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr int TokenLength = 6;
    static constexpr int TokenTries = 12;

    explicit Backup(BackendClient& client) : client_(client) {}

    engine::Task<std::optional<std::string>> Send(engine::DateTime startedAt) override;
    engine::Task<bool> Receive(std::string token) override;

    // A code of that length from the secure random source.
    static std::string CreateToken(int length);

private:
    // A client call, handed the completion that brings its status back to the main thread.
    using Call = std::function<void(BackendClient::Done)>;
    engine::Task<backend::Status> Await(Call call);
    engine::Task<std::optional<std::string>> Register(const std::string& userId, engine::DateTime startedAt);

    BackendClient& client_;
    engine::Lifetime lifetime_;
};

} // namespace online
