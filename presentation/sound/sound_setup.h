#pragma once

namespace engine {
class World;
}

class SoundManager;

namespace presentation {

// Makes the sound manager's object in the world (kept across scenes): the effect, jingle and three
// music sources on the mixer's groups, the listener, and the named UI clips. A copy made while a
// manager lives destroys itself.
SoundManager& CreateSoundManager(engine::World& world);

// Points the UI toolkit's button sounds at the named UI sounds. Safe to call again.
void RegisterSoundHooks();

} // namespace presentation
