#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

namespace engine {

// Whether a replacing write waits for the disk: a synced file survives a power cut, at the cost of
// stalling the caller for the disk's round trip.
enum class FileSync { None, ToDisk };

// The name a replacing write of path writes first: "<path>.tmp-<process id>", beside path so that the
// rename stays on one file system, and apart from any other process writing the same file.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

// Writes bytes to TemporaryPathFor(path) (owner read and write only) and renames it over path, so path
// holds either all of its old bytes or all of the new ones. Anything but a file or a link at path
// (a device, a fifo, a folder) is never replaced: the write fails. With FileSync::ToDisk the file is synced
// before the rename and its folder after it. beforeReplace runs once the temporary file is complete and
// before the rename; what it throws fails the write there. On any failure path is left as it was, a
// temporary file this call made is removed and the exception propagates: std::system_error for the
// system's own failures.
void WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         FileSync sync, const std::function<void()>& beforeReplace = {});

// Removes the temporary files that interrupted replacing writes left in folder: names made by
// TemporaryPathFor whose process is gone (or is this one, which has no write under way when it asks).
void RemoveStaleTemporaryFiles(const std::filesystem::path& folder);

} // namespace engine
