#include "engine/sdl/sdl_battery.h"

#include <SDL.h>

namespace engine::sdl {

BatteryState SdlBattery::Read() const {
    int percent = -1;
    const SDL_PowerState state = SDL_GetPowerInfo(nullptr, &percent);
    BatteryState battery;
    battery.charging = state == SDL_POWERSTATE_CHARGING;
    // On mains power only, or with a battery that does not say how full it is, the level is unknown.
    if (state != SDL_POWERSTATE_UNKNOWN && state != SDL_POWERSTATE_NO_BATTERY && percent >= 0) {
        battery.level = static_cast<float>(percent > 100 ? 100 : percent) / 100.0f;
    }
    return battery;
}

} // namespace engine::sdl
