#pragma once

#include <string>

namespace engine::sdl {

// Puts the text on the system clipboard while a window is open; whether the system took it.
bool SetClipboardText(const std::string& text);

} // namespace engine::sdl
