#include "engine/sdl/sdl_library.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine::sdl {

SdlLibrary::SdlLibrary(std::uint32_t subsystems) {
    // SDL counts its own and SDL_ttf's starts, so each holder starts and quits its own share.
    if (SDL_InitSubSystem(subsystems) != 0) {
        error_ = SDL_GetError();
        return;
    }
    subsystems_ = subsystems;
    if (TTF_Init() != 0) {
        error_ = TTF_GetError();
        return;
    }
    textStarted_ = true;
}

SdlLibrary::~SdlLibrary() {
    if (textStarted_) {
        TTF_Quit();
    }
    if (subsystems_ != 0) {
        SDL_QuitSubSystem(subsystems_);
    }
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
        SDL_Quit();
    }
}

} // namespace engine::sdl
