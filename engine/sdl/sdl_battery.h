#pragma once

#include "engine/battery.h"

namespace engine::sdl {

// The machine's battery as SDL reads it from the operating system.
class SdlBattery final : public Battery {
public:
    BatteryState Read() const override;
};

} // namespace engine::sdl
