#pragma once

#include <SDL.h>
#include <filesystem>
#include <optional>
#include <string>

namespace engine::sdl {

// Writes the surface as a PNG file, making its folder when missing. The reason when it could not.
std::optional<std::string> SavePng(SDL_Surface* surface, const std::filesystem::path& file);

} // namespace engine::sdl
