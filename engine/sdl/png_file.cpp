#include "engine/sdl/png_file.h"

#include <SDL_image.h>
#include <system_error>

namespace engine::sdl {

std::optional<std::string> SavePng(SDL_Surface* surface, const std::filesystem::path& file) {
    if (surface == nullptr) {
        return "nothing has been drawn yet";
    }
    std::error_code error;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), error);
        if (error) {
            return "cannot make the folder " + file.parent_path().string() + ": " + error.message();
        }
    }
    if (IMG_SavePNG(surface, file.c_str()) != 0) {
        return "cannot write " + file.string() + ": " + IMG_GetError();
    }
    return std::nullopt;
}

} // namespace engine::sdl
