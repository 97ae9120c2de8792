/*
 * Sets unusable save files aside in a fresh folder stamped with the UTC time. Each of the three
 * moves picks a free folder name, hands its paths to MoveInto and logs a warning once that has
 * succeeded. MoveInto logs the reason for a failure itself, and the caller learns of it through
 * false or an empty result.
 */
#include "state/persist/damaged_save.h"

#include "engine/log.h"
#include "state/persist/file_utils.h"
#include "state/persist/storage_manager.h"

#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path DataFolder() {
    return fs::path(FileUtils::persistentDataPath);
}

// Zero padding keeps the width fixed, so the names sort by time: 07:08:09 ends the stamp as
// T070809Z. A local time is converted first.
std::string StampOf(engine::DateTime utcNow) {
    const engine::CivilTime civil = engine::ToUtc(utcNow).ToCivil();
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", civil.year, civil.month, civil.day,
                  civil.hour, civil.minute, civil.second);
    return text;
}

// A folder name not taken yet: the stamp, else the stamp with a number.
fs::path FreeFolder(const std::string& stamp) {
    const fs::path base = DataFolder() / ("damaged-" + stamp);
    fs::path candidate = base;
    std::error_code error;
    // A second folder within the same second gets "-2", the next "-3". When the check itself
    // fails, exists gives false and the search ends with that name.
    for (int number = 2; fs::exists(candidate, error); ++number) {
        // Built from base each time, so the numbers do not pile up as "-2-3".
        candidate = base.string() + "-" + std::to_string(number);
    }
    return candidate;
}

// Moves each of files that is there into folder (made when missing); false at the first that cannot move.
bool MoveInto(const std::vector<fs::path>& files, const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        engine::LogError("cannot make " + folder.string() + ": " + error.message());
        return false;
    }
    for (const fs::path& file : files) {
        // symlink_status looks at the link itself, so a link with a missing target still counts as
        // there and is moved. A path with nothing at it is skipped and is no failure, as when a
        // model has no copy.
        if (!fs::exists(fs::symlink_status(file, error))) {
            continue;
        }
        // Renaming a folder takes its whole content along, and renaming a link leaves its target
        // alone.
        fs::rename(file, folder / file.filename(), error);
        if (error) {
            engine::LogError("cannot move " + file.string() + " aside: " + error.message());
            return false;
        }
    }
    return true;
}

} // namespace

bool DamagedSave::AnyClassFolderContent() {
    std::error_code error;
    for (const std::string_view folder : ClassFolders) {
        const fs::path path = DataFolder() / folder;
        // An empty class folder does not count, but anything there that is not a folder does, even
        // an empty file. is_empty is asked only of a folder.
        if (fs::exists(fs::symlink_status(path, error)) &&
            (!fs::is_directory(path, error) || !fs::is_empty(path, error))) {
            return true;
        }
    }
    return false;
}

bool DamagedSave::MoveModelAside(std::string_view className, std::string_view fileId,
                                 engine::DateTime utcNow) {
    const fs::path file =
        DataFolder() / className / (std::string(fileId) + std::string(FileUtils::SaveFileExtension));
    const fs::path copy = file.string() + std::string(Storage::StorageManager::BACKUP_KEY);
    // The class name below the stamp shows where the files came from and is made by MoveInto along
    // with the stamped folder.
    const fs::path target = FreeFolder(StampOf(utcNow)) / className;
    if (!MoveInto({file, copy}, target)) {
        return false;
    }
    engine::LogWarning("the saved " + std::string(className) + " " + file.filename().string() +
                       " and its copy could not be read; they were moved to " + target.string() +
                       " and the game goes on without it");
    return true;
}

bool DamagedSave::MoveStrayFileAside(const fs::path& folder, engine::DateTime utcNow) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(folder, error);
    // The second check follows links, so a link to a folder is left in place, while a plain file
    // or a link to nothing goes on to be moved.
    if (!fs::exists(status) || fs::is_directory(fs::status(folder, error))) {
        return false;
    }
    const fs::path target = FreeFolder(StampOf(utcNow));
    if (!MoveInto({folder}, target)) {
        return false;
    }
    engine::LogWarning(folder.string() + " was not a folder; it was moved to " + target.string() +
                       " so the folder can be made");
    return true;
}

std::optional<fs::path> DamagedSave::MoveAside(engine::DateTime utcNow) {
    const fs::path target = FreeFolder(StampOf(utcNow));
    std::vector<fs::path> folders;
    for (const std::string_view folder : ClassFolders) {
        // Class folders that do not exist may be in the list too, as MoveInto passes over them.
        folders.push_back(DataFolder() / folder);
    }
    if (!MoveInto(folders, target)) {
        return std::nullopt;
    }
    engine::LogWarning("the saved game could not be read; it was moved to " + target.string() +
                       " and a new game starts");
    return target;
}
