#include "state/persist/file_utils.h"

#include "engine/atomic_file.h"
#include "platform/app_paths.h"
#include "state/persist/storage_manager.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <utility>

namespace fs = std::filesystem;

std::string FileUtils::persistentDataPath;
FileUtils::ReplaceHook FileUtils::replaceHook_;
const engine::RunStaticReset FileUtils::reset_{engine::ResetOrder::Values, [] {
                                                   persistentDataPath.clear();
                                                   replaceHook_ = {};
                                               }};

namespace {

constexpr std::size_t MaxIdLength = 64;

bool IsValidId(std::string_view id) {
    return !id.empty() && id.size() <= MaxIdLength && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_';
    });
}

// "<id>.data" for "<id>.data" and "<id>.data.dup"; empty for any other name.
std::string ModelFileName(std::string_view name) {
    if (name.ends_with(Storage::StorageManager::BACKUP_KEY)) {
        name.remove_suffix(Storage::StorageManager::BACKUP_KEY.size());
    }
    if (!name.ends_with(FileUtils::SaveFileExtension)) {
        return {};
    }
    const std::string_view id = name.substr(0, name.size() - FileUtils::SaveFileExtension.size());
    return IsValidId(id) ? std::string(name) : std::string();
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool IsStrictlyInside(const fs::path& target, const fs::path& root) {
    const fs::path relative = target.lexically_relative(root);
    return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

std::string SystemMessage(const std::string& what, const fs::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

} // namespace

void FileUtils::Load() {
    persistentDataPath = platform::DataDirectory().string();
}

bool FileUtils::CreateSaveDirectory(const std::string& path) {
    const fs::path folder = fs::path(persistentDataPath + path).parent_path();
    std::error_code error;
    fs::create_directories(folder, error);
    return !error && fs::is_directory(folder, error);
}

std::vector<std::string> FileUtils::GetSaveDirectoryFiles(const std::string& path) {
    const fs::path folder = fs::path(persistentDataPath + path).parent_path();
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error) || it->is_symlink(error)) {
            continue;
        }
        std::string name = ModelFileName(it->path().filename().string());
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(std::move(name));
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool FileUtils::DeleteDirectory(const std::string& path) {
    std::error_code error;
    const fs::path root = fs::weakly_canonical(platform::DataDirectory(), error);
    if (error) {
        return false;
    }
    const fs::path target = fs::weakly_canonical(fs::path(persistentDataPath + path), error);
    if (error || !IsStrictlyInside(target, root)) {
        return false;
    }
    if (!fs::exists(target, error)) {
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
    fs::remove_all(target, error);
    return !error;
}

void FileUtils::WriteAllBytes(const fs::path& path, std::span<const std::uint8_t> bytes) {
    // Not synced: syncing every model write stalls autosaves. A power cut may cost recent saves, and a
    // crash never tears a file.
    engine::WriteFileAtomically(path, bytes, engine::FileSync::None, [&path] {
        if (replaceHook_) {
            replaceHook_(path);
        }
    });
}

std::vector<std::uint8_t> FileUtils::ReadAllBytes(const fs::path& path) {
    File in(std::fopen(path.c_str(), "rb"));
    if (!in) {
        throw std::runtime_error(SystemMessage("cannot open", path));
    }
    // Model files are small: one read usually takes the whole file.
    std::vector<std::uint8_t> bytes(4096);
    std::size_t size = 0;
    while (true) {
        size += std::fread(bytes.data() + size, 1, bytes.size() - size, in.get());
        if (size < bytes.size()) {
            break;
        }
        bytes.resize(bytes.size() * 2);
    }
    if (std::ferror(in.get()) != 0) {
        throw std::runtime_error(SystemMessage("cannot read", path));
    }
    bytes.resize(size);
    return bytes;
}

void FileUtils::SetReplaceHook(ReplaceHook hook) {
    replaceHook_ = std::move(hook);
}
