#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A whole file read with a ceiling, so a huge file or a link to a device cannot exhaust memory.
struct BoundedRead {
    enum class Status { Read, Missing, NotRegular, TooLarge, Failed };
    Status status = Status::Failed;
    std::vector<std::uint8_t> bytes;
    // Why the file was not read, for a log line; empty when it was.
    std::string error;

    bool Ok() const { return status == Status::Read; }
    std::string Text() const { return std::string(bytes.begin(), bytes.end()); }
};

// Whether a symbolic link at the path itself is followed or refused as not a regular file.
enum class Links { Follow, Refuse };

// Reads path when it is a regular file of at most maxBytes. A file that grows past the limit while it
// is read counts as too large.
BoundedRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                            Links links = Links::Follow);

} // namespace engine
