#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// One file of a zip archive: its name inside the archive and its bytes.
struct ZipEntry {
    std::string name;
    std::vector<std::uint8_t> bytes;

    friend bool operator==(const ZipEntry&, const ZipEntry&) = default;
};

// What a read accepts of an archive that came from outside.
struct ZipLimits {
    std::size_t maxEntries = 0;
    std::size_t maxEntryBytes = 0;
    std::size_t maxTotalBytes = 0;
};

// Writes the entries, deflated, as a new zip file at path (replacing one there); the failure, or
// nothing once the file is whole.
std::optional<std::string> WriteZip(const std::filesystem::path& path, const std::vector<ZipEntry>& entries);

// Reads every entry of the zip file, or says why the archive is refused: an entry name that is
// empty, absolute, holds "..", a backslash or an empty part, or names a folder; a link; a name seen
// twice; more entries or bytes than the limits allow (counted as the bytes come, whatever the
// archive claims); a CRC or size that does not match; a file that is not a whole zip archive.
std::variant<std::vector<ZipEntry>, std::string> ReadZip(const std::filesystem::path& path,
                                                         const ZipLimits& limits);

} // namespace platform
