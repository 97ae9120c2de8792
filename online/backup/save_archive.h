#pragma once

#include "platform/zip_archive.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace online {

// The saved game as a backup archive: one entry "<folder>/<id>.data" per model of the four save
// folders, each the file or its copy, whichever the store can read.
class SaveArchive {
public:
    static constexpr std::string_view RootEntry = "GameData/GameData.data";
    // Far above a real game (a few hundred models of a few kilobytes), far below what strains memory.
    static constexpr platform::ZipLimits Limits{4096, std::size_t{16} << 20, std::size_t{64} << 20};

    // The entries of the saved game in the data folder; the failure when its root cannot be read.
    static std::variant<std::vector<platform::ZipEntry>, std::string> Pack();
    // Checks the archive, then writes its save folders, each model with its copy, into the staging
    // folder (made anew). Refused, with nothing staged, when an entry is not a model file of a save
    // folder, a model does not read back, the root is missing, or the archive itself is refused.
    static std::optional<std::string> Unpack(const std::filesystem::path& archive);
};

} // namespace online
