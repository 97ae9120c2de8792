#pragma once

#include "engine/behaviour.h"
#include "engine/color.h"
#include "engine/drawing/drawer.h"
#include "engine/vector.h"

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace engine::drawing {

// A small particle effect: bursts of particles that fly out from the object, slow under gravity,
// and fade and shrink over their life. Positions and sizes are in the object's local units
// (world units in the world, canvas units under a canvas). Its own seeded generator keeps
// headless runs repeatable without drawing on the game's random numbers.
class ParticleEmitter final : public Behaviour, public Drawer {
public:
    // None draws plain squares.
    std::string sprite;
    int burstCount = 12;
    float lifetime = 1;
    float speed = 2;
    // Degrees, counter-clockwise from +x; particles leave within half the spread either side.
    float direction = 90;
    float spread = 360;
    float gravity = 0;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    float startSize = 0.2f;
    float endSize = 0;
    bool playOnAwake = true;
    int sortingOrder = 0;
    std::uint32_t seed = 1;

    // Emits one burst.
    void Play();
    // Drops every live particle and starts the generator over (the effect as at time 0).
    void Restart();
    std::size_t LiveParticles() const { return particles_.size(); }

    bool Draws() const override { return Enabled() && !particles_.empty(); }
    int SortingOrder() const override { return sortingOrder; }
    void AppendDrawCommands(const DrawContext& context) override;

protected:
    void Awake() override;
    void Update() override;

private:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0;
    };

    std::vector<Particle> particles_;
    std::minstd_rand random_{1};
};

} // namespace engine::drawing
