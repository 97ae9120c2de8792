#include "app/game_scenes.h"

#include "battle/scene/battle_presentation_hooks.h"
#include "battle/scene/battle_scene_registration.h"
#include "engine/game_object.h"
#include "engine/templates/template_loader.h"
#include "engine/world.h"
#include "presentation/fade/fade_manager.h"
#include "presentation/sound/sound_setup.h"
#include "screens/screen_hooks.h"
#include "state/hooks/startup_hooks.h"
#include "state/startup/scene_watcher.h"

#include <string>

namespace app {
namespace {

engine::GameObject* BuildScene(engine::World& world, const std::string& name) {
    return engine::templates::InstantiateAddress(world, SceneFolder + name);
}

// The home screens share the header and the footer, each from a template of its own, drawn over
// the screen's own canvas.
void BuildHomeScene(engine::World& world, const std::string& name) {
    engine::GameObject* canvas = BuildScene(world, name);
    if (canvas == nullptr) {
        return;
    }
    engine::templates::InstantiateAddress(world, HeaderTemplate, canvas);
    engine::templates::InstantiateAddress(world, FooterTemplate, canvas);
}

} // namespace

void RegisterGameScenes(engine::World& world) {
    screens::RegisterScreenDialogs(world);
    // Every scene change of the rules and the screens goes through the fader.
    StartupHooks::Instance().transScene = [](const std::string& scene, float interval) {
        if (FadeManager* fader = FadeManager::Instance()) {
            fader->LoadScene(scene, interval);
        }
    };
    // The driver and the managers start on the first scene and stay for the whole run.
    world.Scenes().Register(FirstSceneName, [](engine::World& scene) {
        scene.CreateObject("SceneWatcher").AddComponent<SceneWatcher>();
        scene.CreateObject("FadeManager").AddComponent<FadeManager>();
        presentation::CreateSoundManager(scene);
        BuildScene(scene, FirstSceneName);
    });
    world.Scenes().Register(TitleSceneName, [](engine::World& scene) { BuildScene(scene, TitleSceneName); });
    for (const char* name : HomeScenes) {
        world.Scenes().Register(name, [name](engine::World& scene) { BuildHomeScene(scene, name); });
    }
    battle::RegisterBattlePresentationHooks(world);
    battle::RegisterBattleScene(world);
}

} // namespace app
