/*
 * Packs named byte buffers into a zip file and unpacks a zip file into memory, both through
 * libzip. ReadZip takes each entry through the same gates in order: its name, its file type, its
 * uniqueness, then its bytes under what is left of the limits. The first refusal ends the read and
 * drops what was gathered. The unique_ptr wrappers free libzip's handles on early returns, and
 * libzip's failures come back as text.
 */
#include "platform/zip_archive.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string_view>
#include <sys/stat.h>
#include <zip.h>

namespace platform {
namespace {

// Discarding closes without writing, so an early return from WriteZip leaves no half-made file at
// the path.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct FileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using ArchiveFile = std::unique_ptr<zip_file_t, FileCloser>;

std::string ErrorText(zip_error_t* error) {
    return zip_error_strerror(error);
}

std::string OpenErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = ErrorText(&error);
    zip_error_fini(&error);
    return text;
}

// A name that stays inside the folder it is extracted into, whatever the system reading it.
std::optional<std::string> NameProblem(std::string_view name) {
    if (name.empty()) {
        return "an entry without a name";
    }
    if (name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find(':') != std::string_view::npos) {
        return "an absolute or foreign path";
    }
    if (name.back() == '/') {
        return "a folder entry";
    }
    // Walks the parts between slashes: "a/../b" is refused at its second part, "a//b" at the empty
    // one. After the last part end is the name's size, so start becomes size + 1 and the loop
    // stops.
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return "a path that climbs or has an empty part";
        }
        start = end + 1;
    }
    return std::nullopt;
}

bool IsLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) {
        return true;
    }
    if (system != ZIP_OPSYS_UNIX) {
        return false;
    }
    // The upper 16 bits hold the Unix mode: 0120777 is a link and refused, 0100644 a regular file
    // and accepted. A mode of 0 records no file type and passes.
    const mode_t mode = static_cast<mode_t>(attributes >> 16);
    return S_ISLNK(mode) || (mode != 0 && !S_ISREG(mode));
}

// The entry's bytes, read no further than the limit allows.
std::variant<std::vector<std::uint8_t>, std::string> ReadEntry(zip_t* archive, zip_uint64_t index,
                                                               std::size_t limit) {
    ArchiveFile file(zip_fopen_index(archive, index, 0));
    if (!file) {
        return std::string("an entry that cannot be opened: ") + ErrorText(zip_get_error(archive));
    }
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[16384];
    for (;;) {
        const zip_int64_t read = zip_fread(file.get(), chunk, sizeof chunk);
        if (read < 0) {
            return std::string("an entry that does not read back: ") +
                   ErrorText(zip_file_get_error(file.get()));
        }
        // libzip compares the CRC when the entry's end is reached, so reading on until 0 is what
        // turns a mismatch into a negative read.
        if (read == 0) {
            return bytes;
        }
        // Tested before the chunk is kept, so bytes never outgrows the limit. With a limit of
        // 20000, a chunk of 16384 fits, and 3617 more makes 20001 and is refused; exactly 20000
        // passes.
        if (bytes.size() + static_cast<std::size_t>(read) > limit) {
            return std::string("an entry larger than allowed");
        }
        bytes.insert(bytes.end(), chunk, chunk + read);
    }
}

} // namespace

std::optional<std::string> WriteZip(const std::filesystem::path& path, const std::vector<ZipEntry>& entries) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    int code = 0;
    // ZIP_EXCL fails if the path still exists, so a remove that did not work shows up here
    // although its error is ignored.
    zip_t* raw = zip_open(path.c_str(), ZIP_CREATE | ZIP_EXCL, &code);
    if (raw == nullptr) {
        return "cannot make " + path.string() + ": " + OpenErrorText(code);
    }
    Archive archive(raw);
    for (const ZipEntry& entry : entries) {
        // The entries outlive the archive's close, which is when their bytes are read.
        zip_source_t* source = zip_source_buffer(archive.get(), entry.bytes.data(), entry.bytes.size(), 0);
        if (source == nullptr ||
            zip_file_add(archive.get(), entry.name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // zip_file_add takes over the source only when it succeeds; after a failure it must be
            // freed here.
            if (source != nullptr) {
                zip_source_free(source);
            }
            return "cannot add " + entry.name + ": " + ErrorText(zip_get_error(archive.get()));
        }
    }
    if (zip_close(archive.get()) != 0) {
        std::string text = "cannot write " + path.string() + ": " + ErrorText(zip_get_error(archive.get()));
        std::filesystem::remove(path, ignored);
        return text;
    }
    // A successful zip_close has already freed the archive, so the wrapper must let go or it would
    // free it twice.
    archive.release();
    return std::nullopt;
}

std::variant<std::vector<ZipEntry>, std::string> ReadZip(const std::filesystem::path& path,
                                                         const ZipLimits& limits) {
    int code = 0;
    zip_t* raw = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (raw == nullptr) {
        return "not a whole zip archive: " + OpenErrorText(code);
    }
    Archive archive(raw);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || static_cast<std::size_t>(count) > limits.maxEntries) {
        return "more than " + std::to_string(limits.maxEntries) + " entries";
    }
    std::vector<ZipEntry> entries;
    std::set<std::string> names;
    std::size_t total = 0;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        // The stored bytes without charset conversion; a null name becomes empty and is refused by
        // NameProblem.
        const char* rawName = zip_get_name(archive.get(), index, ZIP_FL_ENC_RAW);
        const std::string name = rawName != nullptr ? rawName : "";
        if (const auto problem = NameProblem(name)) {
            return *problem + " (\"" + name.substr(0, 80) + "\")";
        }
        if (IsLink(archive.get(), index)) {
            return "a link or special file (\"" + name + "\")";
        }
        if (!names.insert(name).second) {
            return "the name \"" + name + "\" twice";
        }
        // Cannot wrap below zero, because each entry was held to what was left. With 100 bytes
        // allowed in total and 70 read, the next entry may hold 30, even if maxEntryBytes is 50.
        const std::size_t left = limits.maxTotalBytes - total;
        auto read = ReadEntry(archive.get(), index, std::min(limits.maxEntryBytes, left));
        if (auto* problem = std::get_if<std::string>(&read)) {
            return *problem + " (\"" + name + "\")";
        }
        auto& bytes = std::get<std::vector<std::uint8_t>>(read);
        total += bytes.size();
        entries.push_back({name, std::move(bytes)});
    }
    return entries;
}

} // namespace platform
