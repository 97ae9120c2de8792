/*
 * Keeps a list of live particles in the object's local units and turns each into a screen quad.
 * Play appends a burst, Update ages, moves and prunes the list, and AppendDrawCommands only reads
 * it, mapping positions through the placement it is handed.
 */
#include "engine/drawing/particle_emitter.h"

#include "engine/sprites/sprite_library.h"
#include "engine/world.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::drawing {
namespace {

Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace

void ParticleEmitter::Awake() {
    random_.seed(seed);
    if (playOnAwake) {
        Play();
    }
}

void ParticleEmitter::Play() {
    std::uniform_real_distribution<float> unit(0, 1);
    for (int i = 0; i < burstCount; ++i) {
        // Angle is drawn before pace, so swapping the two changes what a given seed produces. With
        // direction 90 and spread 360 the angles run from -90 up to 270.
        const float degrees = direction + (unit(random_) - 0.5f) * spread;
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const float pace = speed * (0.5f + 0.5f * unit(random_));
        particles_.push_back({{}, {std::cos(radians) * pace, std::sin(radians) * pace}, 0});
    }
}

void ParticleEmitter::Restart() {
    particles_.clear();
    random_.seed(seed);
}

void ParticleEmitter::Update() {
    const float dt = GetWorld().DeltaTime();
    for (Particle& particle : particles_) {
        particle.age += dt;
        particle.velocity.y -= gravity * dt;
        particle.position = particle.position + particle.velocity * dt;
    }
    // Written as a negation so that a NaN age or lifetime also removes the particle.
    std::erase_if(particles_, [this](const Particle& particle) { return !(particle.age < lifetime); });
}

void ParticleEmitter::AppendDrawCommands(const DrawContext& context) {
    const sprites::Sprite* found = context.sprites.Find(sprite);
    const float scale = std::abs(context.placement.scale.y);
    for (const Particle& particle : particles_) {
        // A lifetime of zero or less would break the division, so such a particle takes its end
        // look.
        const float t = lifetime > 0 ? std::clamp(particle.age / lifetime, 0.0f, 1.0f) : 1;
        // Start size 0.2, end size 0, half its life gone and 100 pixels per unit give 10 pixels.
        const float size = (startSize + (endSize - startSize) * t) * scale;
        if (size <= 0) {
            continue;
        }
        const Vector2 centre = context.placement.ToScreen(particle.position);
        ui::DrawCommand command;
        command.kind = ui::DrawCommand::Kind::Quad;
        command.quad.spriteAddress = found != nullptr ? found->address : "";
        command.quad.destination = {centre.x - size / 2, centre.y - size / 2, size, size};
        command.quad.color = Lerp(startColor, endColor, t);
        command.quad.rotation = context.placement.rotation;
        context.list.commands.push_back(std::move(command));
    }
}

} // namespace engine::drawing
