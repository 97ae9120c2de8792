#include "app/game_scenes.h"

#include "engine/world.h"

namespace app {

void RegisterGameScenes(engine::World& world) {
    // Empty until the start-up screens exist.
    world.Scenes().Register(FirstSceneName, [](engine::World&) {});
}

} // namespace app
