/*
 * Passes an address to SDL's URL opener and logs SDL's reason when that fails.
 */
#include "engine/sdl/sdl_url.h"

#include "engine/log.h"

#include <SDL.h>

namespace engine::sdl {

bool OpenUrl(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) {
        LogError(std::string("link: the browser could not be started: ") + SDL_GetError());
        return false;
    }
    return true;
}

} // namespace engine::sdl
