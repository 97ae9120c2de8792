#pragma once

#include "engine/sdl/sdl_window.h"

#include <vector>

namespace engine {
class World;
}

namespace app {

// Feeds one frame's window events into the world: the pointer, wheel, keys and text into its
// input, a new drawing size into the main camera (a size of 0, while minimised, is skipped), focus
// changes as pauses. False once the window is closed.
bool FeedWindowEvents(const std::vector<engine::sdl::WindowEvent>& events, engine::World& world);

} // namespace app
