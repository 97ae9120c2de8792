/*
 * Does the disk work for saved models: making and listing their folders, deleting folders, and
 * reading and writing whole files. Load has to run first, because the folder methods put
 * persistentDataPath in front of the path they are given. That is plain text joining with no
 * separator added, so the two parts must fit together as they are. WriteAllBytes and ReadAllBytes
 * take complete paths instead.
 */
#include "state/persist/file_utils.h"

#include "engine/atomic_file.h"
#include "engine/bounded_file.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "platform/app_paths.h"
#include "state/persist/damaged_save.h"
#include "state/persist/storage_manager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace fs = std::filesystem;

std::string FileUtils::persistentDataPath;
FileUtils::ReplaceHook FileUtils::replaceHook_;
// Folders whose failure is already logged. A success takes the folder out again, so a later
// failure gets its own line.
std::set<std::string> FileUtils::unmadeFolders_;
// Registers a reset that empties the three statics; after it has run, Load is needed again before
// any path is built.
const engine::RunStaticReset FileUtils::reset_{engine::ResetOrder::Values, [] {
                                                   persistentDataPath.clear();
                                                   replaceHook_ = {};
                                                   unmadeFolders_.clear();
                                               }};

namespace {

constexpr std::size_t MaxIdLength = 64;

// Dots and separators are refused, so an id can neither name another folder nor carry a further
// extension.
bool IsValidId(std::string_view id) {
    return !id.empty() && id.size() <= MaxIdLength && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_';
    });
}

// "<id>.data" for "<id>.data" and "<id>.data.dup"; empty for any other name.
std::string ModelFileName(std::string_view name) {
    // Only one copy suffix is taken off: "7.data.dup" becomes "7.data", while "7.data.dup.dup"
    // still ends in the suffix and is refused below.
    if (name.ends_with(Storage::StorageManager::BACKUP_KEY)) {
        name.remove_suffix(Storage::StorageManager::BACKUP_KEY.size());
    }
    if (!name.ends_with(FileUtils::SaveFileExtension)) {
        return {};
    }
    const std::string_view id = name.substr(0, name.size() - FileUtils::SaveFileExtension.size());
    return IsValidId(id) ? std::string(name) : std::string();
}

// Compares path text only, so both paths must be resolved beforehand. Against "/d/a", "/d/a/b"
// gives "b" and passes; "/d/a" gives "." and "/d/x" gives "../x", and both fail.
bool IsStrictlyInside(const fs::path& target, const fs::path& root) {
    const fs::path relative = target.lexically_relative(root);
    return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

} // namespace

bool FileUtils::IsModelFileName(std::string_view name) {
    // ModelFileName accepts a copy's name as well, so the suffix has to be ruled out first.
    return !name.ends_with(Storage::StorageManager::BACKUP_KEY) && !ModelFileName(name).empty();
}

void FileUtils::Load() {
    persistentDataPath = platform::DataDirectory().string();
}

bool FileUtils::CreateSaveDirectory(const std::string& path) {
    // parent_path drops what follows the last separator, so a path ending in one names the folder
    // itself, and a path to a file names the folder around it.
    const fs::path folder = fs::path(persistentDataPath + path).parent_path();
    // A file in the folder's place would make create_directories fail, so it is moved away first.
    // The result is not needed, as the is_directory check below decides.
    DamagedSave::MoveStrayFileAside(folder, engine::UtcNow());
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && fs::is_directory(folder, error)) {
        unmadeFolders_.erase(folder.string());
        return true;
    }
    // Every autosave tries again; one line says why until it works.
    if (unmadeFolders_.insert(folder.string()).second) {
        engine::LogError("Save: cannot make the folder " + folder.string() + ": " +
                         (error ? error.message() : "something else is in its place") +
                         "; its models stay unsaved and are tried again at each save");
    }
    return false;
}

std::vector<std::string> FileUtils::GetSaveDirectoryFiles(const std::string& path) {
    const fs::path folder = fs::path(persistentDataPath + path).parent_path();
    std::vector<std::string> names;
    // A missing or unreadable folder sets this and gives an empty list; an error on the way ends
    // the list with the names found so far.
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // A link is listed, to be refused by the read and moved aside like any file that cannot be read.
        if (!it->is_symlink(error) && !it->is_regular_file(error)) {
            continue;
        }
        // A copy whose main file is gone is still listed, under the main file's name.
        std::string name = ModelFileName(it->path().filename().string());
        if (!name.empty()) {
            names.push_back(std::move(name));
        }
    }
    // A file and its copy give the same name: sorted, they stand side by side.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

bool FileUtils::DeleteDirectory(const std::string& path) {
    std::error_code error;
    const fs::path root = fs::weakly_canonical(platform::DataDirectory(), error);
    if (error) {
        return false;
    }
    const fs::path target = fs::weakly_canonical(fs::path(persistentDataPath + path), error);
    // Both paths are resolved by now, so ".." or a link cannot make an outside folder look like an
    // inside one. The data folder itself is refused too.
    if (error || !IsStrictlyInside(target, root)) {
        return false;
    }
    if (!fs::exists(target, error)) {
        // A folder that is not there counts as deleted, but a check that failed does not.
        return !error;
    }
    if (!fs::is_directory(target, error)) {
        return false;
    }
    // Read-only files would stop the removal; links are removed themselves, never followed.
    for (fs::recursive_directory_iterator it(target, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_symlink(error)) {
            fs::permissions(it->path(), fs::perms::owner_write, fs::perm_options::add, error);
        }
    }
    // Sets error afresh, so a failed permission change above does not count and the removal alone
    // decides the result.
    fs::remove_all(target, error);
    return !error;
}

void FileUtils::WriteAllBytes(const fs::path& path, std::span<const std::uint8_t> bytes,
                              engine::FileSync sync) {
    engine::WriteFileAtomically(path, bytes, sync, [&path] {
        // The hook is looked up when the writer makes this call, and it receives the final path.
        if (replaceHook_) {
            replaceHook_(path);
        }
    });
}

std::vector<std::uint8_t> FileUtils::ReadAllBytes(const fs::path& path) {
    // A link could make the game read, and then overwrite, a file outside its data folder.
    engine::BoundedRead read = engine::ReadRegularFile(path, MaxModelFileBytes, engine::Links::Refuse);
    // Every refused or failed read, a link or a file above the size limit included, reaches the
    // caller as an exception with the reader's own text.
    if (!read.Ok()) {
        throw std::runtime_error(read.error);
    }
    return std::move(read.bytes);
}

void FileUtils::SetReplaceHook(ReplaceHook hook) {
    replaceHook_ = std::move(hook);
}
