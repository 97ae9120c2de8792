#include "state/persist/damaged_save.h"

#include "engine/log.h"
#include "state/persist/file_utils.h"
#include "state/persist/storage_manager.h"

#include <cstdio>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path DataFolder() {
    return fs::path(FileUtils::persistentDataPath);
}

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
    for (int number = 2; fs::exists(candidate, error); ++number) {
        candidate = base.string() + "-" + std::to_string(number);
    }
    return candidate;
}

} // namespace

bool DamagedSave::RootFilesExist(std::string_view className, std::string_view fileId) {
    const fs::path root =
        DataFolder() / className / (std::string(fileId) + std::string(FileUtils::SaveFileExtension));
    std::error_code error;
    return fs::exists(root, error) ||
           fs::exists(root.string() + std::string(Storage::StorageManager::BACKUP_KEY), error);
}

std::optional<fs::path> DamagedSave::MoveAside(engine::DateTime utcNow) {
    const fs::path target = FreeFolder(StampOf(utcNow));
    std::error_code error;
    fs::create_directories(target, error);
    bool moved = !error;
    for (const std::string_view folder : ClassFolders) {
        const fs::path from = DataFolder() / folder;
        if (!moved || !fs::exists(from, error)) {
            continue;
        }
        fs::rename(from, target / folder, error);
        if (error) {
            engine::LogError("cannot move " + from.string() + " aside: " + error.message());
            moved = false;
        }
    }
    if (!moved) {
        return std::nullopt;
    }
    engine::LogWarning("the saved game could not be read; it was moved to " + target.string() +
                       " and a new game starts");
    return target;
}
