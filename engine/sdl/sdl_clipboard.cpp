/*
 * Passes text to SDL's clipboard and turns its zero-for-success into true.
 */
#include "engine/sdl/sdl_clipboard.h"

#include <SDL.h>

namespace engine::sdl {

bool SetClipboardText(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

} // namespace engine::sdl
