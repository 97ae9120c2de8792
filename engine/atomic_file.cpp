/*
 * Replaces a file by filling a temporary one beside it and renaming that over the target, and
 * sweeps up temporaries left by earlier processes. A write passes through WriteAndClose, then the
 * caller's hook, then the rename, so the target changes only in that last step. The process id
 * that TemporaryPathFor puts in the name is what WriterOf reads back, so the two must agree on the
 * format. System errors travel in errno until ThrowSystemError turns them into exceptions.
 */
#include "engine/atomic_file.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {

// Reads errno as it stands, so call it before another system call can overwrite the failure.
[[noreturn]] void ThrowSystemError(const std::string& what, const std::filesystem::path& path) {
    throw std::system_error(errno, std::generic_category(), what + " " + path.string());
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        // A write may take fewer bytes than asked: if 6 of 10 go out, the next round passes the
        // last 4. An empty span never enters the loop and succeeds.
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // Zero counts as failure too, since retrying without progress could loop forever.
        if (n <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be synced leaves the new file in place anyway.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Closes fd whatever happens.
void WriteAndClose(int fd, const std::filesystem::path& temporary, std::span<const std::uint8_t> bytes,
                   FileSync sync) {
    const bool written = WriteAll(fd, bytes) && (sync == FileSync::None || ::fsync(fd) == 0);
    // close may change errno, so the write or sync error is kept and put back before throwing.
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written) {
        errno = writeError;
    }
    // A failed close also fails the write, because some file systems report a delayed write error
    // only there.
    if (!written || !closed) {
        ThrowSystemError("cannot write", temporary);
    }
}

constexpr std::string_view TemporaryMark = ".tmp-";

// The process id a temporary file's name carries, or nothing for another name.
std::optional<pid_t> WriterOf(const std::string& name) {
    // The last mark counts: "a.tmp-b.tmp-42" gives 42. A name with nothing before the mark is
    // rejected.
    const std::size_t mark = name.rfind(TemporaryMark);
    if (mark == std::string::npos || mark == 0) {
        return std::nullopt;
    }
    const char* first = name.data() + mark + TemporaryMark.size();
    const char* last = name.data() + name.size();
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(first, last, pid);
    // Everything after the mark must be one positive number, so "save.tmp-12x" is no match. Zero
    // and negative ids would make kill address process groups.
    if (error != std::errc{} || end != last || first == last || pid <= 0) {
        return std::nullopt;
    }
    return pid;
}

bool IsRunning(pid_t pid) {
    // Signal 0 delivers nothing and only tests that the process exists; EPERM means it does, under
    // another user.
    return pid != ::getpid() && (::kill(pid, 0) == 0 || errno == EPERM);
}

} // namespace

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary += std::string(TemporaryMark) + std::to_string(::getpid());
    return temporary;
}

void WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         FileSync sync, const std::function<void()>& beforeReplace) {
    // Only a file takes a file's place: a device, a fifo or a folder standing there stays.
    struct stat existing {};
    // lstat does not follow links, so a link is judged as itself and the rename replaces the link,
    // not its target. A missing path passes.
    if (::lstat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode) && !S_ISLNK(existing.st_mode)) {
        throw std::system_error(std::make_error_code(std::errc::file_exists),
                                "cannot replace " + path.string() + ", which is not a regular file");
    }
    const std::filesystem::path temporary = TemporaryPathFor(path);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        // Nothing of ours to remove: the name may be held by something else, such as a folder.
        ThrowSystemError("cannot create", temporary);
    }
    // From here the temporary file exists, so any exception, the hook's included, must remove it
    // on the way out.
    try {
        WriteAndClose(fd, temporary, bytes, sync);
        if (beforeReplace) {
            beforeReplace();
        }
        if (::rename(temporary.c_str(), path.c_str()) != 0) {
            ThrowSystemError("cannot replace", path);
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    // Runs outside the try block: once the rename is done there is no temporary file left to
    // remove.
    if (sync == FileSync::ToDisk) {
        SyncFolder(path.parent_path());
    }
}

void RemoveStaleTemporaryFiles(const std::filesystem::path& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::optional<pid_t> writer = WriterOf(it->path().filename().string());
        // Kept apart from the iterator's error, so one entry that cannot be examined or removed
        // does not end the sweep.
        std::error_code entryError;
        if (writer && !IsRunning(*writer) && it->is_regular_file(entryError) && !it->is_symlink(entryError)) {
            std::filesystem::remove(it->path(), entryError);
        }
    }
}

} // namespace engine
