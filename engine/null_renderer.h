#pragma once

#include "engine/renderer.h"

namespace engine {

// Draws nothing. A headless run sets it so every frame still builds its draw list as a window's
// frame does, and a fault in that build shows without a display.
class NullRenderer final : public Renderer {
public:
    void Draw(const ui::DrawList&) override {}
};

} // namespace engine
