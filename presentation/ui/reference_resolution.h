#pragma once

#include "engine/vector.h"

namespace engine {
class World;
}

// The design resolution the UI is laid out in: the reference resolution of the canvas on the
// scene object "MainCanvas", else the default portrait design.
engine::Vector2 ReferenceResolution(const engine::World& world);
