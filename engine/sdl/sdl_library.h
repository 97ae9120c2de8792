#pragma once

#include <cstdint>
#include <string>

namespace engine::sdl {

// Holds SDL's subsystems and SDL_ttf open for its lifetime; several may live at once (a window and
// an offscreen renderer), and the last one to go shuts them down.
class SdlLibrary {
public:
    // Subsystems as SDL_INIT_* flags; 0 for drawing into surfaces only, which needs no display.
    explicit SdlLibrary(std::uint32_t subsystems = 0);
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

    // False with Error() set when a subsystem could not start.
    bool Ready() const { return error_.empty(); }
    const std::string& Error() const { return error_; }

private:
    std::uint32_t subsystems_ = 0;
    bool textStarted_ = false;
    std::string error_;
};

} // namespace engine::sdl
