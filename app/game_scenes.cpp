#include "app/game_scenes.h"

#include "battle/scene/battle_scene_registration.h"
#include "engine/world.h"
#include "presentation/fade/fade_manager.h"
#include "presentation/sound/sound_setup.h"
#include "state/startup/scene_watcher.h"

namespace app {

void RegisterGameScenes(engine::World& world) {
    // The driver starts on the first scene and stays for the whole run.
    world.Scenes().Register(FirstSceneName, [](engine::World& scene) {
        scene.CreateObject("SceneWatcher").AddComponent<SceneWatcher>();
        scene.CreateObject("FadeManager").AddComponent<FadeManager>();
        presentation::CreateSoundManager(scene);
    });
    battle::RegisterBattleScene(world);
}

} // namespace app
