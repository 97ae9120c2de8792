/*
 * Encodes a surface as PNG into a byte vector through a custom SDL stream, then hands the finished
 * bytes to the atomic file writer. The folder is made first, and a failure at any step returns a
 * message instead of moving on. An empty result means the file was written.
 */
#include "engine/sdl/png_file.h"

#include "engine/atomic_file.h"

#include <SDL_image.h>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <vector>

namespace engine::sdl {
namespace {

// A write-only stream into memory, so the file is written whole or not at all: a full disk or a
// device that takes nothing leaves no truncated picture behind.
struct MemoryStream {
    // The caller owns the vector and must keep it alive until the stream is closed; the stream
    // holds only its address.
    static SDL_RWops* Open(std::vector<std::uint8_t>& bytes) {
        SDL_RWops* stream = SDL_AllocRW();
        if (stream == nullptr) {
            return nullptr;
        }
        stream->type = SDL_RWOPS_UNKNOWN;
        stream->hidden.unknown.data1 = &bytes;
        stream->size = [](SDL_RWops* self) -> Sint64 { return static_cast<Sint64>(Bytes(self).size()); };
        // The position is the end whatever offset is asked for, because each write appends.
        stream->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
            return static_cast<Sint64>(Bytes(self).size());
        };
        stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        // Returns the number of objects, not bytes, as SDL expects of a write.
        stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
            const auto* first = static_cast<const std::uint8_t*>(data);
            Bytes(self).insert(Bytes(self).end(), first, first + size * count);
            return count;
        };
        // Frees the stream object alone; the encoded bytes stay with the caller.
        stream->close = [](SDL_RWops* self) -> int {
            SDL_FreeRW(self);
            return 0;
        };
        return stream;
    }

    static std::vector<std::uint8_t>& Bytes(SDL_RWops* stream) {
        return *static_cast<std::vector<std::uint8_t>*>(stream->hidden.unknown.data1);
    }
};

} // namespace

std::optional<std::string> SavePng(SDL_Surface* surface, const std::filesystem::path& file) {
    if (surface == nullptr) {
        return "nothing has been drawn yet";
    }
    std::error_code error;
    if (file.has_parent_path()) {
        // An existing folder is not an error here.
        std::filesystem::create_directories(file.parent_path(), error);
        if (error) {
            return "cannot make the folder " + file.parent_path().string() + ": " + error.message();
        }
    }
    std::vector<std::uint8_t> bytes;
    SDL_RWops* stream = MemoryStream::Open(bytes);
    // The 1 hands the stream to SDL_image to close, so it is not freed here. An encoder that
    // reports success but wrote nothing also counts as a failure.
    if (stream == nullptr || IMG_SavePNG_RW(surface, stream, 1) != 0 || bytes.empty()) {
        return "cannot encode " + file.string() + ": " + IMG_GetError();
    }
    try {
        engine::WriteFileAtomically(file, bytes, engine::FileSync::None);
    } catch (const std::system_error& failure) {
        return failure.what();
    }
    return std::nullopt;
}

} // namespace engine::sdl
