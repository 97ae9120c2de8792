#pragma once

#include "engine/atomic_file.h"
#include "engine/run_statics.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The save folders below the data folder, and whole-file reads and replacing writes.
class FileUtils {
public:
    static constexpr std::string_view SaveFileExtension = ".data";

    // The data folder every save path is relative to; empty until the start-up load sets it.
    static std::string persistentDataPath;

    // Sets persistentDataPath to the platform's data folder.
    static void Load();

    // Creates the folder of persistentDataPath + path (whose last component is the file name) when missing.
    // Something else in the folder's place is moved aside first (DamagedSave); a folder that still cannot
    // be made is logged once until it can.
    static bool CreateSaveDirectory(const std::string& path);

    // The model file names ("<id>.data") of the folder of persistentDataPath + path, sorted: every regular
    // file or link "<id>.data" or "<id>.data.dup" counts once, as "<id>.data". An id is 1 to 64 letters,
    // digits,
    // '-' or '_'; other names are ignored. No folder gives an empty list.
    static std::vector<std::string> GetSaveDirectoryFiles(const std::string& path);

    // Whether the name is a model file's primary name, "<id>.data", with an id as above.
    static bool IsModelFileName(std::string_view name);

    // Deletes the folder persistentDataPath + path with everything in it. Refuses (false) anything that
    // does not resolve, symbolic links followed, to a folder strictly inside the data folder.
    static bool DeleteDirectory(const std::string& path);

    // Replaces path with the bytes through engine::WriteFileAtomically, so the previous file stays whole
    // until the new one is complete. Throws std::runtime_error on failure.
    static void WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                              engine::FileSync sync = engine::FileSync::None);
    // The largest model file read: far above any real model (the root with a registry of thousands of
    // models stays under 1 MB), far below what would strain memory.
    static constexpr std::size_t MaxModelFileBytes = std::size_t{16} << 20;
    // Throws std::runtime_error when the file cannot be read, is not a regular file (a link counts as
    // none) or is larger than MaxModelFileBytes.
    static std::vector<std::uint8_t> ReadAllBytes(const std::filesystem::path& path);

    // Runs after the temporary file is complete and before the rename; a hook that throws makes the write
    // fail there. Lets tests break a write at its most delicate point. An empty hook removes it.
    using ReplaceHook = std::function<void(const std::filesystem::path& target)>;
    static void SetReplaceHook(ReplaceHook hook);

private:
    static ReplaceHook replaceHook_;
    static std::set<std::string> unmadeFolders_;
    static const engine::RunStaticReset reset_;
};
