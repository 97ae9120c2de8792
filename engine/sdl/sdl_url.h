#pragma once

#include <string>

namespace engine::sdl {

// Hands the address to the desktop's browser through SDL, which starts the desktop's opener
// directly (no shell reads the address); false (logged) when it could not.
bool OpenUrl(const std::string& address);

} // namespace engine::sdl
