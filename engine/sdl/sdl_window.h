#pragma once

#include "engine/input.h"
#include "engine/rect.h"
#include "engine/sdl/sdl_library.h"

#include <SDL.h>
#include <string>
#include <vector>

namespace engine::sdl {

// What the window reports, in the engine's own terms. Positions and sizes are in the pixels the
// window draws (more than its size in screen points on a high-density display).
struct WindowEvent {
    enum class Type {
        Quit,
        FocusLost,
        FocusGained,
        PointerDown,
        PointerUp,
        PointerMove,
        // The wheel, in lines: y up is positive, x right is positive.
        Scroll,
        Key,
        // Typed or pasted text, UTF-8.
        Text,
        // The input method's text not yet committed (empty when it ends), its caret at x.
        Composition,
        // The drawing size changed; 0 either way while minimised.
        Resized,
    };
    Type type = Type::Quit;
    float x = 0;
    float y = 0;
    Key key = Key::Escape;
    std::string text;
};

// A resizable window with an SDL renderer that draws at the window's own pixel size. The mouse is
// one touch; F11 and Alt+Enter toggle full screen; Ctrl+V pastes the clipboard as typed text.
class SdlWindow {
public:
    SdlWindow(const std::string& title, int width, int height);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // False with Error() set when the window could not be made (no display, for one).
    bool IsOpen() const { return window_ != nullptr; }
    const std::string& Error() const { return error_; }

    std::vector<WindowEvent> PollEvents();
    // The size the renderer draws at; 0 either way while minimised.
    int PixelWidth() const;
    int PixelHeight() const;
    // Text input (and the input method) on while a field wants it, its box kept beside `area`.
    void SetTextInput(bool wanted, const Rect& area);
    void Minimize();
    void ToggleFullscreen();
    // Puts the text on the desktop's clipboard; false (logged) when the desktop refused it.
    bool CopyToClipboard(const std::string& text);
    SDL_Renderer* Renderer() const { return renderer_; }

private:
    void Translate(const SDL_Event& event, std::vector<WindowEvent>& events);
    void TranslateKey(const SDL_KeyboardEvent& key, std::vector<WindowEvent>& events);
    // Drawing pixels per window point, either way (more than 1 on a high-density display).
    Vector2 PixelsPerPoint() const;
    Vector2 ToPixels(int x, int y) const;
    Vector2 ToPoints(float x, float y) const;

    SdlLibrary library_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool pointerHeld_ = false;
    bool textInput_ = false;
    std::string error_;
};

} // namespace engine::sdl
