/*
 * Saves a model to a file and then to its copy, and reads it back through the same steps in
 * reverse. A save serializes the payload, hashes it, encrypts it if asked and encodes the whole as
 * a ModelFile. A load tries the file, then the copy; each attempt decodes the header, decrypts,
 * checks hash and version, and only then fills a fresh object. One store keeps its salt, its key
 * cache and its set of failing paths across requests.
 */
#include "state/persist/storage_manager.h"

#include "engine/log.h"
#include "platform/crypto.h"
#include "platform/secure_random.h"
#include "platform/settings_file.h"
#include "state/persist/file_utils.h"
#include "state/persist/payload_reader.h"
#include "state/persist/payload_writer.h"
#include "state/util/util.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <utility>

namespace Storage {
namespace {

std::string BackupPath(const std::string& path) {
    return path + std::string(StorageManager::BACKUP_KEY);
}

// An error while checking counts as a missing file, so Load moves on to the copy instead of
// throwing.
bool FileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

void RequireBinaryFormat(const ISerializer& serializer) {
    if (serializer.format() != FORMAT::BINARY) {
        throw std::runtime_error("only binary payloads are supported");
    }
}

} // namespace

// Why a file could not be read, with the fixed text and the log it goes to.
struct StorageManager::LoadFailure {
    void (*log)(std::string_view text) = Util::ErrorLog;
    std::string text;
};

// Marks the store busy for one request, under the lock.
class StorageManager::AccessScope {
public:
    explicit AccessScope(StorageManager& store) : store_(store) { Set(true); }
    ~AccessScope() { Set(false); }
    AccessScope(const AccessScope&) = delete;
    AccessScope& operator=(const AccessScope&) = delete;

private:
    // The lock covers the flag alone, not the request. It is a flag and no counter, so scopes on
    // one store must not nest: the end of an inner one would show the store idle while the outer
    // still works. Save therefore opens one and its helpers open none.
    void Set(bool accessing) {
        std::lock_guard lock(store_.sync_);
        store_.isAccessing_ = accessing;
    }
    StorageManager& store_;
};

std::unique_ptr<ModelStore> ModelStore::MakeDefault() {
    return std::make_unique<StorageManager>();
}

// Spans of different length compare as unequal, and neither is read past its end.
bool StorageManager::CheckHash(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

std::string StorageManager::ConfiguredPassPhrase() {
    return platform::SettingsFile::GetString(PassPhraseKey, DefaultPassPhrase);
}

StorageManager::StorageManager(std::string passPhrase)
    : passPhrase_(std::move(passPhrase)), deriveBytes_(ITERATIONS, platform::Aes256KeySize) {
    // Reading needs no salt of the store's own, since DecryptFile takes it from the file, so a
    // failing random source need not keep the store from being built.
    try {
        mySalt_ = platform::SecureRandomBytes(SALT_SIZE);
    } catch (const platform::SecureRandomError&) {
        // The first write tries again and fails if the source is still down.
        mySalt_.clear();
    }
}

bool StorageManager::IsAccessing() const {
    std::lock_guard lock(sync_);
    return isAccessing_;
}

IO_RESULT StorageManager::Save(const ISerializer* saveInterface) {
    if (saveInterface == nullptr || saveInterface->fileName().empty()) {
        return IO_RESULT::NONE;
    }
    const ISerializer& serializer = *saveInterface;
    const std::string path = FileUtils::persistentDataPath + serializer.fileName();
    AccessScope access(*this);

    ModelFile file;
    std::vector<std::uint8_t> payload;
    try {
        RequireBinaryFormat(serializer);
        PayloadWriter writer(serializer.type());
        serializer.WritePayload(writer);
        payload = writer.Bytes();
        // The largest payload let through is 2147483647 - 16 = 2147483631 bytes, so the cast to
        // the 32-bit payloadLength below cannot overflow.
        if (payload.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() - 16)) {
            throw std::length_error("payload of " + std::to_string(payload.size()) + " bytes is too large");
        }
        file.hash = platform::Md5(payload);
    } catch (const std::exception& failure) {
        Util::ErrorLog(std::string("SERIALIZE FAILED\n") + failure.what());
        return IO_RESULT::SAVE_FAILED;
    }
    file.magic = serializer.magic();
    file.version = serializer.version();
    file.payloadLength = static_cast<std::int32_t>(payload.size());
    file.encrypted = serializer.encrypt();

    if (file.encrypted) {
        try {
            EncryptFile(file, payload);
        } catch (const std::exception& failure) {
            Util::ErrorLog(std::string("ENCRYPT FAILED\n") + failure.what());
            return IO_RESULT::SAVE_FAILED;
        }
    } else {
        file.body = std::move(payload);
    }

    const std::vector<std::uint8_t> fileBytes = file.Encode();
    try {
        // With syncBeforeBackup the new file is asked to reach the disk before the old copy is
        // touched, so that a power cut between the two writes still leaves one whole version.
        FileUtils::WriteAllBytes(path, fileBytes,
                                 serializer.syncBeforeBackup() ? engine::FileSync::ToDisk
                                                               : engine::FileSync::None);
    } catch (const std::exception& failure) {
        Util::ErrorLog(std::string("WRITE FAILED\n") + failure.what());
        ReportWriteFailure(path, failure.what());
        return IO_RESULT::SAVE_FAILED;
    }
    // The new file is already in place here; SAVE_FAILED from WriteBackup concerns the copy alone.
    const IO_RESULT result = WriteBackup(serializer, path, fileBytes);
    if (result == IO_RESULT::SAVE_SUCCESS) {
        failingPaths_.erase(path);
    }
    return result;
}

// Development logs are silent in release builds, yet a save that keeps failing must be told; once per
// file until it is written again.
void StorageManager::ReportWriteFailure(const std::string& path, std::string_view reason) {
    if (failingPaths_.insert(path).second) {
        engine::LogError("Save: cannot write " + path + " (" + std::string(reason) +
                         "); the game keeps it and tries again at each save");
    }
}

// The copy holds the same bytes as the file just written. Without it the request counts as failed, so
// the caller writes again rather than trusting a copy from an older save.
IO_RESULT StorageManager::WriteBackup(const ISerializer& serializer, const std::string& path,
                                      std::span<const std::uint8_t> fileBytes) {
    const std::string backupPath = BackupPath(path);
    try {
        if (serializer.backup()) {
            FileUtils::WriteAllBytes(backupPath, fileBytes);
        } else {
            // A copy left from an earlier save would be older than the file, and Load would fall
            // back to it, so it is removed. A copy that does not exist is no error for remove.
            std::filesystem::remove(backupPath);
        }
    } catch (const std::exception& failure) {
        Util::ErrorLog("BACKUP FAILED : " + path + "\n" + failure.what());
        ReportWriteFailure(backupPath, failure.what());
        return IO_RESULT::SAVE_FAILED;
    }
    return IO_RESULT::SAVE_SUCCESS;
}

void StorageManager::EncryptFile(ModelFile& file, std::span<const std::uint8_t> payload) {
    // Repeats the draw that failed in the constructor. If it fails again, the exception makes Save
    // answer SAVE_FAILED before anything is written.
    if (mySalt_.size() != SALT_SIZE) {
        mySalt_ = platform::SecureRandomBytes(SALT_SIZE);
    }
    // The salt goes into the file because a later run, with a salt of its own, must derive the
    // same key to read it.
    std::copy(mySalt_.begin(), mySalt_.end(), file.salt.begin());
    const std::vector<std::uint8_t>& key = deriveBytes_.Get(passPhrase_, file.salt);
    // One salt means one key for the files this store writes, so a fresh IV per save keeps equal
    // payloads from giving equal encrypted bodies.
    const std::vector<std::uint8_t> iv = platform::SecureRandomBytes(IV_SIZE);
    std::copy(iv.begin(), iv.end(), file.iv.begin());
    file.body = platform::Aes256CbcEncrypt(key, file.iv, payload);
}

std::unique_ptr<ISerializer> StorageManager::Load(const ISerializer* loadInterface) {
    if (loadInterface == nullptr || loadInterface->fileName().empty()) {
        return nullptr;
    }
    const std::string path = FileUtils::persistentDataPath + loadInterface->fileName();
    if (FileExists(path)) {
        if (std::unique_ptr<ISerializer> result = ReadFile(*loadInterface, path)) {
            return result;
        }
    }
    // A copy has no copy of its own.
    const std::string backupPath = BackupPath(path);
    if (!path.ends_with(BACKUP_KEY) && FileExists(backupPath)) {
        return ReadFile(*loadInterface, backupPath);
    }
    return nullptr;
}

// A null from LoadMain comes with failure filled in, an exception comes without; the catch fills
// it, so both end in the same two log lines.
std::unique_ptr<ISerializer> StorageManager::ReadFile(const ISerializer& serializer,
                                                      const std::string& path) {
    AccessScope access(*this);
    LoadFailure failure;
    try {
        if (std::unique_ptr<ISerializer> object = LoadMain(serializer, path, failure)) {
            return object;
        }
    } catch (const std::exception& other) {
        failure = {Util::ErrorLog, std::string("READ FAILED\n") + other.what()};
    }
    failure.log(failure.text);
    Util::ErrorLog("LOAD FAILED : " + path);
    return nullptr;
}

std::unique_ptr<ISerializer> StorageManager::Decode(const ISerializer& serializer,
                                                    std::span<const std::uint8_t> bytes) {
    AccessScope access(*this);
    LoadFailure failure;
    try {
        return DecodeBytes(serializer, bytes, failure);
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::unique_ptr<ISerializer> StorageManager::LoadMain(const ISerializer& serializer, const std::string& path,
                                                      LoadFailure& failure) {
    return DecodeBytes(serializer, FileUtils::ReadAllBytes(path), failure);
}

// A check added here must set failure before returning null, because ReadFile logs it without
// looking. The order matters: the hash covers the plain payload, so it is compared after
// decryption, and the payload is parsed only once hash and version have passed.
std::unique_ptr<ISerializer> StorageManager::DecodeBytes(const ISerializer& serializer,
                                                         std::span<const std::uint8_t> bytes,
                                                         LoadFailure& failure) {
    ModelFile file;
    try {
        file = ModelFile::Decode(bytes, serializer.encrypt(), serializer.magic());
    } catch (const ModelFile::Error& error) {
        if (error.GetKind() == ModelFile::Error::Kind::ChangedMagic) {
            failure = {engine::LogWarning, "CHANGED MAGIC NUMBER\n"};
            return nullptr;
        }
        throw;
    }
    std::optional<std::vector<std::uint8_t>> decrypted;
    if (file.encrypted) {
        decrypted = DecryptFile(file, failure);
        if (!decrypted) {
            return nullptr;
        }
    }
    const std::vector<std::uint8_t>& payload = file.encrypted ? *decrypted : file.body;
    if (!CheckHash(platform::Md5(payload), file.hash)) {
        failure = {engine::LogWarning, "HASH MISMATCH\n"};
        return nullptr;
    }
    // A newer file may lay its payload out differently, so it is refused before being decoded.
    if (file.version > serializer.version()) {
        // A file of version 6 met by a serializer at version 5 ends here with "6→5".
        failure = {Util::ErrorLog, "DEGRADE VERSION\n" + std::to_string(file.version) + "→" +
                                       std::to_string(serializer.version())};
        return nullptr;
    }
    RequireBinaryFormat(serializer);
    // Reading into a clone leaves the caller's serializer unchanged, also when ReadPayload throws
    // halfway.
    std::unique_ptr<ISerializer> object = serializer.Clone();
    PayloadReader reader(payload, serializer.type());
    object->ReadPayload(reader);
    reader.Finish();
    // UpdateVersion runs after the payload is read and gets the file's version: with a file at 3
    // and a serializer at 5 it is called once, with 3, and must bridge the whole gap itself.
    if (file.version < serializer.version()) {
        object->UpdateVersion(file.version);
    }
    return object;
}

std::optional<std::vector<std::uint8_t>> StorageManager::DecryptFile(const ModelFile& file,
                                                                     LoadFailure& failure) {
    std::vector<std::uint8_t> plain;
    try {
        const std::vector<std::uint8_t>& key = deriveBytes_.Get(passPhrase_, file.salt);
        plain = platform::Aes256CbcDecrypt(key, file.iv, file.body);
    } catch (const platform::CryptoError& error) {
        // Only a CryptoError gets the DECRYPT FAILED text; other exceptions pass on to ReadFile or
        // Decode.
        failure = {Util::ErrorLog, std::string("DECRYPT FAILED\n") + error.what()};
        return std::nullopt;
    }
    // A negative payloadLength turns into a huge size_t here and so matches no decrypted size.
    if (plain.size() != static_cast<std::size_t>(file.payloadLength)) {
        failure = {Util::ErrorLog, "DECRYPT FAILED\ndecrypted " + std::to_string(plain.size()) +
                                       " bytes where the header says " + std::to_string(file.payloadLength)};
        return std::nullopt;
    }
    return plain;
}

bool StorageManager::Delete(const ISerializer* serializer) {
    if (serializer == nullptr || serializer->fileName().empty()) {
        return false;
    }
    const std::string path = FileUtils::persistentDataPath + serializer->fileName();
    AccessScope access(*this);
    std::error_code mainError;
    std::error_code backupError;
    // Both removals are tried even if the first fails. A missing file sets no error, so deleting a
    // model that was never saved answers true.
    std::filesystem::remove(path, mainError);
    std::filesystem::remove(BackupPath(path), backupError);
    return !mainError && !backupError;
}

} // namespace Storage
