/*
 * Carries the saved game to the backend and back through one local zip file. Send packs the save,
 * registers a code for it and uploads the archive under that code; Receive downloads by code,
 * stages the content, swaps it in and then deletes the remote archive. Backend callbacks are
 * turned into awaitable results on the main thread. Both directions use the same local path, so
 * they must not overlap.
 */
#include "online/backup/backup.h"

#include "backend/paths/node_path.h"
#include "backend/records/backup_record.h"
#include "engine/log.h"
#include "engine/task_completion.h"
#include "online/backup/save_archive.h"
#include "platform/secure_random.h"
#include "state/models/game_data.h"
#include "state/persist/binary_date_time.h"
#include "state/persist/file_utils.h"
#include "state/persist/save_swap.h"
#include "state/startup/data_center.h"
#include "state/util/util.h"

#include <filesystem>
#include <memory>
#include <set>
#include <system_error>

namespace online {
namespace {

namespace fs = std::filesystem;

fs::path LocalArchive() {
    return fs::path(FileUtils::persistentDataPath + std::string(Backup::LocalBackPath));
}

std::string RecordPath(const std::string& key) {
    return std::string(Backup::FirebaseRealtimeDatabaseBackupPath) + "/" + key;
}

std::string ArchivePath(const std::string& token) {
    return std::string(Backup::FirebaseRealtimeDatabaseBackupPath) + "/" + token + ".zip";
}

// The error_code overload does not throw, so a file that is missing or cannot be removed leaves
// the caller's outcome unchanged.
void RemoveLocalArchive() {
    std::error_code ignored;
    fs::remove(LocalArchive(), ignored);
}

} // namespace

// Usable is 4 * 62 = 248, so each character has exactly four byte values: byte 247 gives 247 % 62
// = 61, the last character. A length of zero or less gives an empty code.
std::string Backup::CreateToken(int length) {
    // 62 does not divide 256: bytes from 248 up would favour the first characters, so they are drawn again.
    constexpr unsigned Usable = 256 / TokenCharacters.size() * TokenCharacters.size();
    std::string token;
    while (static_cast<int>(token.size()) < length) {
        // Twice the length is drawn, 12 bytes for a code of 6. With 248 of 256 values usable one
        // round nearly always suffices, and the outer loop covers the rest.
        for (const std::uint8_t byte : platform::SecureRandomBytes(static_cast<std::size_t>(length) * 2)) {
            if (byte < Usable && static_cast<int>(token.size()) < length) {
                token.push_back(TokenCharacters[byte % TokenCharacters.size()]);
            }
        }
    }
    return token;
}

// The completion is shared with the callback, so it lives until the later of the two is done with
// it. The call is taken by value and stays in the coroutine frame while waiting. The result is set
// through Util::MainThread, so callers go on there and not on the thread of the callback.
engine::Task<backend::Status> Backup::Await(Call call) {
    auto completion = std::make_shared<engine::TaskCompletion<backend::Status>>();
    call([completion](const backend::Status& status) {
        Util::MainThread([completion, status] { completion->SetResult(status); });
    });
    co_return co_await completion->Wait();
}

engine::Task<std::optional<std::string>> Backup::Send(engine::DateTime startedAt) {
    const GameData* game = DataCenter::data.get();
    if (game == nullptr || !game->GetUserId()) {
        co_return std::nullopt;
    }
    // Copied into the frame because Register keeps a reference to it across its waits; the raw
    // game pointer is not used after the first of them.
    const std::string userId = *game->GetUserId();
    // Packing and zipping come before Register, which deletes the player's earlier backup: a save
    // that cannot be packed leaves that backup in place.
    auto packed = SaveArchive::Pack();
    if (auto* problem = std::get_if<std::string>(&packed)) {
        engine::LogWarning("Backup: nothing uploaded, " + *problem);
        co_return std::nullopt;
    }
    if (auto problem =
            platform::WriteZip(LocalArchive(), std::get<std::vector<platform::ZipEntry>>(packed))) {
        engine::LogWarning("Backup: nothing uploaded, " + *problem);
        co_return std::nullopt;
    }
    const auto alive = lifetime_.View();
    std::optional<std::string> token = co_await Register(userId, startedAt);
    // Once the owner is gone, client_ may not be touched. RemoveLocalArchive is a free function
    // and can still run.
    if (!alive.Alive() || !token) {
        RemoveLocalArchive();
        co_return std::nullopt;
    }
    Call upload = [this, path = ArchivePath(*token)](BackendClient::Done done) {
        client_.PutFile(path, LocalArchive(), std::move(done));
    };
    const backend::Status uploaded = co_await Await(std::move(upload));
    // The local copy goes whether or not the upload worked. Nothing from here on uses a member, so
    // the owner's lifetime needs no second check.
    RemoveLocalArchive();
    if (!uploaded.Ok()) {
        engine::LogWarning("Backup: the archive was not uploaded: " + uploaded.Describe());
        co_return std::nullopt;
    }
    co_return token;
}

// Drops the player's earlier backups (a player keeps one) and records a fresh code; the backend
// refuses a code already in use, so another is drawn.
engine::Task<std::optional<std::string>> Backup::Register(const std::string& userId,
                                                          engine::DateTime startedAt) {
    auto registry = std::make_shared<engine::TaskCompletion<backend::Result<backend::Node>>>();
    BackendClient::NodeDone read = [registry](const backend::Result<backend::Node>& node) {
        Util::MainThread([registry, node] { registry->SetResult(node); });
    };
    client_.Read(std::string(FirebaseRealtimeDatabaseBackupPath), std::move(read));
    const auto alive = lifetime_.View();
    const backend::Result<backend::Node> node = co_await registry->Wait();
    if (!alive.Alive()) {
        co_return std::nullopt;
    }
    if (!node.Ok()) {
        engine::LogWarning("Backup: the registry cannot be read: " + node.GetStatus().Describe());
        co_return std::nullopt;
    }
    std::set<std::string> used;
    // A registry that does not exist yet is no failure; there is simply nothing to drop.
    if (node.Value().exists && node.Value().value.is_object()) {
        for (const auto& [key, value] : node.Value().value.items()) {
            const auto record = backend::BackupRecord::FromJson(value);
            const auto* own = std::get_if<backend::BackupRecord>(&record);
            // Records that do not parse are passed over like those of other players, so neither
            // are deleted.
            if (own == nullptr || own->userId != userId) {
                continue;
            }
            // The deletions below are not awaited. Remembering the old code keeps it from being
            // drawn again while the removal of its archive may still be under way.
            used.insert(own->token);
            client_.DeleteFile(ArchivePath(own->token), [](const backend::Status&) {});
            client_.Delete(RecordPath(key), [](const backend::Status&) {});
        }
    }
    const std::int64_t createdAt = BinaryDateTime::ToBinary(startedAt);
    std::string token;
    for (int attempt = 0; attempt < TokenTries; ++attempt) {
        token = CreateToken(TokenLength);
        // Skips a code the player had before or one refused earlier in this loop. The skip still
        // uses up one of the 12 tries.
        if (!used.insert(token).second) {
            continue;
        }
        Call write = [this, path = RecordPath(client_.NewPushKey()),
                      json = backend::BackupRecord{userId, token, createdAt}.ToJson().dump()](
                         BackendClient::Done done) { client_.Write(path, json, std::move(done)); };
        const backend::Status written = co_await Await(std::move(write));
        if (!alive.Alive()) {
            co_return std::nullopt;
        }
        if (written.Ok()) {
            co_return std::optional<std::string>(token);
        }
        // Only a conflict says that the code is taken. Another failure has nothing to do with the
        // code drawn, so drawing again is pointless.
        if (written.code != backend::Code::Conflict) {
            engine::LogWarning("Backup: the code cannot be recorded: " + written.Describe());
            co_return std::nullopt;
        }
    }
    engine::LogWarning("Backup: every code drawn was in use");
    co_return std::nullopt;
}

engine::Task<bool> Backup::Receive(std::string token) {
    // The code becomes a path: only a code of the alphabet reaches the backend.
    if (!backend::IsBackupCode(token)) {
        co_return false;
    }
    // An archive left from an earlier run is cleared first, so what Unpack reads comes from this
    // download.
    RemoveLocalArchive();
    const auto alive = lifetime_.View();
    Call download = [this, path = ArchivePath(token)](BackendClient::Done done) {
        client_.GetFile(path, LocalArchive(), std::move(done));
    };
    const backend::Status downloaded = co_await Await(std::move(download));
    if (!alive.Alive()) {
        co_return false;
    }
    if (!downloaded.Ok()) {
        engine::LogWarning("Restore: the archive was not downloaded: " + downloaded.Describe());
        RemoveLocalArchive();
        co_return false;
    }
    // Unpack writes to the staging folder alone; the live save stays untouched until
    // SaveSwap::Run. A failure up to and including the swap returns before the claim, so the code
    // can be used again.
    const std::optional<std::string> refused = SaveArchive::Unpack(LocalArchive());
    RemoveLocalArchive();
    if (refused) {
        engine::LogWarning("Restore: the archive is refused, the game stays as it was: " + *refused);
        co_return false;
    }
    if (!SaveSwap::Run()) {
        co_return false;
    }
    // The code works once: deleting its archive claims the backup. Awaited, so a quit cannot beat it.
    Call claim = [this, path = ArchivePath(token)](BackendClient::Done done) {
        client_.DeleteFile(path, std::move(done));
    };
    const backend::Status claimed = co_await Await(std::move(claim));
    // The save has already been swapped in, so a failed claim is logged and the restore still
    // counts as done.
    if (!claimed.Ok()) {
        engine::LogWarning("Restore: the used code could not be retired: " + claimed.Describe());
    }
    co_return true;
}

} // namespace online
