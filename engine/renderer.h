#pragma once

namespace engine {

namespace ui {
struct DrawList;
}

// Replays the draw list the world built at the end of a frame (step 12); the headless runner
// has none.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Draw(const ui::DrawList& list) = 0;
};

} // namespace engine
