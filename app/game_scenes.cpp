#include "app/game_scenes.h"

#include "engine/world.h"
#include "presentation/sound/sound_setup.h"
#include "state/startup/scene_watcher.h"

namespace app {

void RegisterGameScenes(engine::World& world) {
    // The driver starts on the first scene and stays for the whole run.
    world.Scenes().Register(FirstSceneName, [](engine::World& scene) {
        scene.CreateObject("SceneWatcher").AddComponent<SceneWatcher>();
        presentation::CreateSoundManager(scene);
    });
}

} // namespace app
