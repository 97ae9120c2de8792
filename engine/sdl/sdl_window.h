#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine::sdl {

// What the window reports each frame, in the engine's own terms. Pointer positions are in the
// design resolution, whatever size the window has.
struct WindowEvent {
    enum class Type { Quit, FocusLost, FocusGained, PointerDown, PointerUp, PointerMove, BackKey };
    Type type;
    float x = 0;
    float y = 0;
};

// A portrait, resizable window that scales a fixed design resolution into whatever size it has
// and feeds the mouse as a single touch.
class SdlWindow {
public:
    SdlWindow(const std::string& title, int designWidth, int designHeight);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // False with Error() set when the window could not be made (no display, for one).
    bool IsOpen() const { return window_ != nullptr; }
    const std::string& Error() const { return error_; }

    std::vector<WindowEvent> PollEvents();
    void Minimize();
    void Clear(float r, float g, float b);
    void Present();

private:
    void* window_ = nullptr;
    void* renderer_ = nullptr;
    bool pointerHeld_ = false;
    std::string error_;
};

} // namespace engine::sdl
