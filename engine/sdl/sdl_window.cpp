#include "engine/sdl/sdl_window.h"

#include <SDL.h>

namespace engine::sdl {
namespace {

SDL_Window* AsWindow(void* handle) {
    return static_cast<SDL_Window*>(handle);
}

SDL_Renderer* AsRenderer(void* handle) {
    return static_cast<SDL_Renderer*>(handle);
}

Uint8 ToByte(float channel) {
    return static_cast<Uint8>(channel <= 0 ? 0 : channel >= 1 ? 255 : channel * 255.0f + 0.5f);
}

} // namespace

SdlWindow::SdlWindow(const std::string& title, int designWidth, int designHeight) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        error_ = SDL_GetError();
        return;
    }
    // Without a display SDL falls back to drivers that show nothing; a window nobody can see is no
    // window, unless one of those drivers was asked for by name.
    const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && (requested == nullptr || driver != requested)) {
        error_ = "no display";
        SDL_Quit();
        return;
    }
    // Start at a size that fits common desktop screens, keeping the portrait aspect.
    const int startHeight = 800;
    const int startWidth = startHeight * designWidth / designHeight;
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, startWidth,
                         startHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        error_ = SDL_GetError();
        SDL_Quit();
        return;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        error_ = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_Quit();
        return;
    }
    SDL_RenderSetLogicalSize(renderer, designWidth, designHeight);
    window_ = window;
    renderer_ = renderer;
}

SdlWindow::~SdlWindow() {
    if (window_ == nullptr) {
        return;
    }
    SDL_DestroyRenderer(AsRenderer(renderer_));
    SDL_DestroyWindow(AsWindow(window_));
    SDL_Quit();
}

std::vector<WindowEvent> SdlWindow::PollEvents() {
    std::vector<WindowEvent> events;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_QUIT:
            events.push_back({WindowEvent::Type::Quit});
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                events.push_back({WindowEvent::Type::FocusLost});
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                       event.window.event == SDL_WINDOWEVENT_RESTORED) {
                events.push_back({WindowEvent::Type::FocusGained});
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                pointerHeld_ = true;
                events.push_back({WindowEvent::Type::PointerDown, static_cast<float>(event.button.x),
                                  static_cast<float>(event.button.y)});
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                pointerHeld_ = false;
                events.push_back({WindowEvent::Type::PointerUp, static_cast<float>(event.button.x),
                                  static_cast<float>(event.button.y)});
            }
            break;
        case SDL_MOUSEMOTION:
            if (pointerHeld_) {
                events.push_back({WindowEvent::Type::PointerMove, static_cast<float>(event.motion.x),
                                  static_cast<float>(event.motion.y)});
            }
            break;
        case SDL_KEYDOWN:
            if (event.key.repeat == 0 &&
                (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
                events.push_back({WindowEvent::Type::BackKey});
            }
            break;
        default:
            break;
        }
    }
    return events;
}

void SdlWindow::Minimize() {
    SDL_MinimizeWindow(AsWindow(window_));
}

void SdlWindow::Clear(float r, float g, float b) {
    SDL_SetRenderDrawColor(AsRenderer(renderer_), ToByte(r), ToByte(g), ToByte(b), 255);
    SDL_RenderClear(AsRenderer(renderer_));
}

void SdlWindow::Present() {
    SDL_RenderPresent(AsRenderer(renderer_));
}

} // namespace engine::sdl
