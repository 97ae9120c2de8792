#pragma once

namespace engine {
class World;
}

namespace battle {

// The battle's helps and its card spotlight open the game's shared talks and spotlight. The game
// installs them; the simulator leaves them out, so its battles run without talks.
void RegisterBattlePresentationHooks(engine::World& world);

} // namespace battle
