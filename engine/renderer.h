#pragma once

namespace engine {

class World;

// Draws the world at the end of a frame; the headless runner has none.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Draw(const World& world) = 0;
};

} // namespace engine
