/*
 * Turns the save folders into archive entries and an archive back into staged folders. Both ways
 * rest on the same test: a model counts when the store can decode its bytes. Unpack checks the
 * file size, then the zip, then the entries, and writes nothing before they have passed. Problems
 * come back as text; an empty result from Unpack means success.
 */
#include "online/backup/save_archive.h"

#include "engine/log.h"
#include "state/models/building.h"
#include "state/models/deck.h"
#include "state/models/game_data.h"
#include "state/models/monster.h"
#include "state/persist/file_utils.h"
#include "state/persist/save_swap.h"
#include "state/persist/storage_manager.h"

#include <algorithm>
#include <memory>
#include <system_error>

namespace online {
namespace {

namespace fs = std::filesystem;

// The object a file of the folder holds, for the store to read it against.
std::unique_ptr<Storage::ISerializer> ModelOf(std::string_view folder) {
    if (folder == Building::ClassName) {
        return std::make_unique<Building>();
    }
    if (folder == Monster::ClassName) {
        return std::make_unique<Monster>();
    }
    if (folder == Deck::ClassName) {
        return std::make_unique<Deck>();
    }
    // The fallback stands for the remaining save folder. Callers pass names taken from
    // SaveSwap::Folders or matched against it, so an unknown folder does not get this far.
    return std::make_unique<GameData>();
}

// The bytes of the file when the store reads a model from them.
std::optional<std::vector<std::uint8_t>>
ReadableBytes(Storage::StorageManager& storage, const Storage::ISerializer& model, const fs::path& path) {
    std::error_code error;
    // symlink_status does not follow links, so a link is turned down even when it leads to a
    // regular file. A missing file ends here too, without an exception.
    if (!fs::is_regular_file(fs::symlink_status(path, error))) {
        return std::nullopt;
    }
    try {
        std::vector<std::uint8_t> bytes = FileUtils::ReadAllBytes(path);
        if (storage.Decode(model, bytes) != nullptr) {
            // An exception while reading or decoding is treated like a failed decode, so Pack can
            // go on to the copy.
            return bytes;
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// The save folder of an entry name, when it is "<save folder>/<id>.data".
std::optional<std::string_view> FolderOf(std::string_view name) {
    // Splits at the first slash: "GameData/GameData.data" gives the folder "GameData" and the file
    // name "GameData.data". Deeper slashes stay in the second part, which must pass as a model
    // file name. The returned view points into the caller's string.
    const std::size_t slash = name.find('/');
    if (slash == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view folder = name.substr(0, slash);
    const bool known = std::ranges::find(SaveSwap::Folders, folder) != SaveSwap::Folders.end();
    if (!known || !FileUtils::IsModelFileName(name.substr(slash + 1))) {
        return std::nullopt;
    }
    return folder;
}

// Returns the first problem found, or nothing when the entries pass. It must run before staging
// because entry names become file paths there. An empty archive fails for want of the root.
std::optional<std::string> Check(const std::vector<platform::ZipEntry>& entries) {
    Storage::StorageManager storage;
    bool root = false;
    for (const platform::ZipEntry& entry : entries) {
        const auto folder = FolderOf(entry.name);
        if (!folder) {
            return "an entry that is no model file of a save folder (\"" + entry.name + "\")";
        }
        if (storage.Decode(*ModelOf(*folder), entry.bytes) == nullptr) {
            return "a model that does not read back (\"" + entry.name + "\")";
        }
        root = root || entry.name == SaveArchive::RootEntry;
    }
    if (!root) {
        return std::string("no saved game in it (no \"") + std::string(SaveArchive::RootEntry) + "\")";
    }
    return std::nullopt;
}

} // namespace

std::variant<std::vector<platform::ZipEntry>, std::string> SaveArchive::Pack() {
    Storage::StorageManager storage;
    const fs::path data(FileUtils::persistentDataPath);
    std::vector<platform::ZipEntry> entries;
    for (const std::string_view folder : SaveSwap::Folders) {
        const std::unique_ptr<Storage::ISerializer> model = ModelOf(folder);
        for (const std::string& name : FileUtils::GetSaveDirectoryFiles("/" + std::string(folder) + "/")) {
            const fs::path primary = data / folder / name;
            auto bytes = ReadableBytes(storage, *model, primary);
            // The copy is tried when the primary does not read, and its bytes are stored under the
            // primary's name, so the archive does not show which was used.
            if (!bytes) {
                bytes = ReadableBytes(storage, *model,
                                      primary.string() + std::string(Storage::StorageManager::BACKUP_KEY));
            }
            const std::string entry = std::string(folder) + "/" + name;
            if (!bytes) {
                engine::LogWarning("Backup: " + entry + " and its copy do not read back; it is left out");
                continue;
            }
            entries.push_back({entry, std::move(*bytes)});
        }
    }
    // One unreadable model is merely left out, but without the root there is no game to restore,
    // and Check would refuse such an archive.
    if (std::ranges::none_of(entries,
                             [](const platform::ZipEntry& entry) { return entry.name == RootEntry; })) {
        return std::string("the saved game's root does not read back");
    }
    return entries;
}

std::optional<std::string> SaveArchive::Unpack(const fs::path& archive) {
    std::error_code error;
    // A cheap test before the archive is read into memory; a missing file sets the error.
    const std::uintmax_t size = fs::file_size(archive, error);
    if (error || size > Limits.maxTotalBytes) {
        return std::string("the archive is missing or too large");
    }
    auto read = platform::ReadZip(archive, Limits);
    if (auto* problem = std::get_if<std::string>(&read)) {
        return *problem;
    }
    const auto& entries = std::get<std::vector<platform::ZipEntry>>(read);
    if (auto problem = Check(entries)) {
        return problem;
    }
    const fs::path staging = fs::path(FileUtils::persistentDataPath) / SaveSwap::StagingFolder;
    try {
        // Leftovers of an earlier restore would otherwise mix with the new models.
        fs::remove_all(staging);
        for (const platform::ZipEntry& entry : entries) {
            const fs::path target = staging / entry.name;
            fs::create_directories(target.parent_path());
            FileUtils::WriteAllBytes(target, entry.bytes);
            // Model and copy get the same bytes, so falling back to the copy still yields the
            // restored game.
            FileUtils::WriteAllBytes(target.string() + std::string(Storage::StorageManager::BACKUP_KEY),
                                     entry.bytes);
        }
    } catch (const std::exception& failure) {
        // Clears a half-written staging folder. The error_code overload is needed because an
        // exception thrown here would escape the handler.
        fs::remove_all(staging, error);
        return std::string("the archive cannot be staged: ") + failure.what();
    }
    return std::nullopt;
}

} // namespace online
