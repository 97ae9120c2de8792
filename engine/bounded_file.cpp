/*
 * Reads a whole file into memory under a byte limit. The file is opened first and then examined
 * through its descriptor, so type, size and contents come from the same open file even if the path
 * is replaced meanwhile. Failures come back as a status with a message, and the descriptor is
 * closed on each way out.
 */
#include "engine/bounded_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

BoundedRead Refused(BoundedRead::Status status, std::string error) {
    BoundedRead result;
    result.status = status;
    result.error = std::move(error);
    return result;
}

// Reads errno, so it must run before another call can change it.
std::string SystemError(const char* what, const std::filesystem::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

} // namespace

BoundedRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes, Links links) {
    // Non-blocking, so opening a fifo never waits for a writer; the type is checked on the open file.
    const int fd =
        ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (links == Links::Refuse ? O_NOFOLLOW : 0));
    if (fd < 0) {
        if (errno == ELOOP && links == Links::Refuse) {
            return Refused(BoundedRead::Status::NotRegular, path.string() + " is a symbolic link");
        }
        const bool missing = errno == ENOENT;
        return Refused(missing ? BoundedRead::Status::Missing : BoundedRead::Status::Failed,
                       SystemError("cannot open", path));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Refused(BoundedRead::Status::NotRegular, path.string() + " is not a regular file");
    }
    const auto tooLarge = [&] {
        return Refused(BoundedRead::Status::TooLarge,
                       path.string() + " is larger than " + std::to_string(maxBytes) + " bytes");
    };
    // Refuses on the reported size before any memory is set aside for the contents.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        ::close(fd);
        return tooLarge();
    }
    BoundedRead result;
    // One byte past the limit tells a file that grew from one that fits exactly.
    result.bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t size = 0;
    while (true) {
        // Room is made before reading, since a read of zero bytes returns 0 and would look like
        // the end of the file. With a limit of 100 and a reported size of 10, a full buffer grows
        // from 11 to 23 bytes, and never past 101.
        if (size == result.bytes.size()) {
            if (size > maxBytes) {
                ::close(fd);
                return tooLarge();
            }
            result.bytes.resize(std::min(maxBytes + 1, size * 2 + 1));
        }
        const ssize_t n = ::read(fd, result.bytes.data() + size, result.bytes.size() - size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            // Built before the close, which may change errno.
            const std::string error = SystemError("cannot read", path);
            ::close(fd);
            return Refused(BoundedRead::Status::Failed, error);
        }
        if (n == 0) {
            break;
        }
        size += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (size > maxBytes) {
        return tooLarge();
    }
    result.bytes.resize(size);
    result.status = BoundedRead::Status::Read;
    return result;
}

} // namespace engine
