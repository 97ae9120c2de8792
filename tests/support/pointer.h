#pragma once

#include "engine/vector.h"
#include "tests/support/frame_pump.h"

namespace support {

// A tap at a screen point: pressed before one frame, released before the next.
inline void TapAt(FramePump& pump, engine::Vector2 screenPoint) {
    pump.GetWorld().GetInput().PressPointer(screenPoint);
    pump.Step();
    pump.GetWorld().GetInput().ReleasePointer(screenPoint);
    pump.Step();
}

} // namespace support
