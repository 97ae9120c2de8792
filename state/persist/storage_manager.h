#pragma once

#include "platform/crypto_key_cache.h"
#include "state/persist/i_serializer.h"
#include "state/persist/model_file.h"
#include "state/persist/model_store.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Storage {

// Writes, reads and deletes model files below FileUtils::persistentDataPath, each with a ".dup" copy that a
// read falls back to. All requests are synchronous. Failures go to Util::ErrorLog, except the two texts of
// a file that is whole but not ours ("CHANGED MAGIC NUMBER", "HASH MISMATCH"), which are engine warnings.
class StorageManager final : public ModelStore {
public:
    static constexpr std::size_t HASH_SIZE = ModelFile::HASH_SIZE;
    static constexpr std::size_t SALT_SIZE = ModelFile::SALT_SIZE;
    static constexpr std::size_t IV_SIZE = ModelFile::IV_SIZE;
    static constexpr int ITERATIONS = 50;
    static constexpr std::string_view BACKUP_KEY = ".dup";
    // Every build that shares save files and backups must use the same pass phrase; this is the value
    // the settings file falls back to.
    static constexpr std::string_view DefaultPassPhrase = "Qw4Tr_PLmx_HYbe2R9_VoS3";

    static std::string_view BackupKeyName() { return BACKUP_KEY; }
    static bool CheckHash(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);

    static constexpr std::string_view PassPhraseKey = "savePassPhrase";
    // The pass phrase of the settings file (PassPhraseKey), else the default.
    static std::string ConfiguredPassPhrase();

    // Makes the store's salt, used for every file it writes.
    explicit StorageManager(std::string passPhrase = ConfiguredPassPhrase());

    // Writes the file, then its copy when the serializer asks for backups; each is written to a temporary
    // file and renamed into place, so a failed request leaves the previous file and copy as they were.
    // NONE without a serializer or file name, SAVE_SUCCESS only when the file and its copy are written.
    IO_RESULT Save(const ISerializer* saveInterface) override;
    // The object read from the file, else from its copy; null when neither can be read.
    std::unique_ptr<ISerializer> Load(const ISerializer* loadInterface);
    // The object the bytes of a model file hold, checked as a load checks a file; null when they hold
    // none. Nothing is logged: the caller knows what the bytes were for.
    std::unique_ptr<ISerializer> Decode(const ISerializer& serializer, std::span<const std::uint8_t> bytes);
    // Deletes the file and its copy; false when one of them is still there.
    bool Delete(const ISerializer* serializer) override;

    bool IsAccessing() const;

private:
    class AccessScope;
    struct LoadFailure;

    void ReportWriteFailure(const std::string& path, std::string_view reason);
    IO_RESULT WriteBackup(const ISerializer& serializer, const std::string& path,
                          std::span<const std::uint8_t> fileBytes);
    // The object read, or null once the failure is logged.
    std::unique_ptr<ISerializer> ReadFile(const ISerializer& serializer, const std::string& path);
    // The object read, or null with the failure of a file that is not one the store can read; a
    // file it cannot read at all (missing, cut short) throws.
    std::unique_ptr<ISerializer> LoadMain(const ISerializer& serializer, const std::string& path,
                                          LoadFailure& failure);
    std::unique_ptr<ISerializer> DecodeBytes(const ISerializer& serializer,
                                             std::span<const std::uint8_t> bytes, LoadFailure& failure);
    void EncryptFile(ModelFile& file, std::span<const std::uint8_t> payload);
    std::optional<std::vector<std::uint8_t>> DecryptFile(const ModelFile& file, LoadFailure& failure);

    mutable std::mutex sync_;
    bool isAccessing_ = false;
    std::string passPhrase_;
    platform::CryptoKeyCache deriveBytes_;
    std::vector<std::uint8_t> mySalt_;
    // Files whose last write failed and was reported.
    std::set<std::string> failingPaths_;
};

} // namespace Storage
