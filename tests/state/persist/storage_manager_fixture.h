/*
 * Gives the storage tests a temporary save folder, a small saveable object and helpers that reach
 * its files as raw bytes. The folder has to be installed before a TestModel is asked for its path,
 * since Path() reads FileUtils::persistentDataPath at the time of the call. A test saves a
 * TestModel through the store, may alter the bytes on disk, and inspects what a load hands back
 * through AsTestModel.
 */
#pragma once

#include "state/persist/file_utils.h"
#include "state/persist/i_serializer.h"
#include "state/persist/payload_reader.h"
#include "state/persist/payload_writer.h"
#include "state/persist/storage_manager.h"
#include "tests/support/fresh_run.h"
#include "tests/support/temp_data_folder.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace storage_test {

// The shared temporary data folder, also installed as the store's save folder.
class SaveFolder : public support::TempDataFolder {
public:
    // The base folder and run_ are constructed before this body runs, so Load works with the
    // temporary folder in place.
    SaveFolder() { FileUtils::Load(); }

private:
    support::FreshRun run_;
};

// A saved object the way a model is one: "/<class>/<id>.data", a few persisted fields.
class TestModel : public Storage::ISerializer {
public:
    TestModel(std::string className, std::string id) : className_(std::move(className)), id_(std::move(id)) {}

    std::string magic() const override { return magicText; }
    int version() const override { return fileVersion; }
    // An empty id gives an empty name, which the store takes as nothing to save or load.
    std::string fileName() const override {
        return id_.empty() ? "" : "/" + className_ + "/" + id_ + ".data";
    }
    Storage::FORMAT format() const override { return Storage::FORMAT::BINARY; }
    std::string type() const override { return className_; }
    bool encrypt() const override { return encrypted; }
    bool backup() const override { return keepsBackup; }
    // Records the version it was called with; updatedFrom stays empty when file and program have
    // the same version.
    bool UpdateVersion(int oldVersion) override {
        updatedFrom = oldVersion;
        return true;
    }
    std::unique_ptr<Storage::ISerializer> Clone() const override {
        return std::make_unique<TestModel>(*this);
    }
    void WritePayload(Storage::PayloadWriter& writer) const override {
        writer.Field(gold);
        writer.Field(name);
    }
    void ReadPayload(Storage::PayloadReader& reader) override {
        reader.Field(gold);
        reader.Field(name);
    }

    std::filesystem::path Path() const { return FileUtils::persistentDataPath + fileName(); }
    std::filesystem::path BackupPath() const { return Path().string() + ".dup"; }

    std::string magicText = "Model_20210120";
    int fileVersion = 1;
    bool encrypted = true;
    bool keepsBackup = true;
    std::int32_t gold = 0;
    std::optional<std::string> name;
    std::optional<int> updatedFrom;

private:
    std::string className_;
    std::string id_;
};

// Null both for a failed load and for an object of another class. The pointer is borrowed from
// loaded and dies with it.
inline const TestModel* AsTestModel(const std::unique_ptr<Storage::ISerializer>& loaded) {
    return dynamic_cast<const TestModel*>(loaded.get());
}

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    return FileUtils::ReadAllBytes(path);
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    FileUtils::WriteAllBytes(path, bytes);
}

// Installs a replace hook for its lifetime.
class ReplaceHookScope {
public:
    explicit ReplaceHookScope(FileUtils::ReplaceHook hook) { FileUtils::SetReplaceHook(std::move(hook)); }
    // Clears the hook instead of putting an earlier one back, so two scopes must not overlap.
    ~ReplaceHookScope() { FileUtils::SetReplaceHook({}); }
    ReplaceHookScope(const ReplaceHookScope&) = delete;
    ReplaceHookScope& operator=(const ReplaceHookScope&) = delete;
};

} // namespace storage_test
