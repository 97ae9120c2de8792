#include "app/game_scenes.h"

#include "battle/scene/battle_scene_registration.h"
#include "engine/game_object.h"
#include "engine/templates/template_loader.h"
#include "engine/world.h"
#include "presentation/fade/fade_manager.h"
#include "presentation/sound/sound_setup.h"
#include "state/startup/scene_watcher.h"

#include <algorithm>
#include <array>
#include <string>

namespace app {
namespace {

constexpr const char* SceneFolder = "Prefabs/Scenes/";
constexpr std::array<const char*, 5> HomeScenes{"MainScene", "DeckScene", "BuildingScene", "ShopScene",
                                                "SettingScene"};
constexpr std::array<std::string_view, 4> ScenesWithoutBanner{"SplashScene", "TitleScene", "BattleScene",
                                                              "ShopScene"};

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
    engine::templates::InstantiateAddress(world, "Prefabs/Home/Header", canvas);
    engine::templates::InstantiateAddress(world, "Prefabs/Home/Footer", canvas);
}

} // namespace

void RegisterGameScenes(engine::World& world) {
    // The driver and the managers start on the first scene and stay for the whole run.
    world.Scenes().Register(FirstSceneName, [](engine::World& scene) {
        scene.CreateObject("SceneWatcher").AddComponent<SceneWatcher>();
        scene.CreateObject("FadeManager").AddComponent<FadeManager>();
        presentation::CreateSoundManager(scene);
        BuildScene(scene, FirstSceneName);
    });
    world.Scenes().Register("TitleScene", [](engine::World& scene) { BuildScene(scene, "TitleScene"); });
    for (const char* name : HomeScenes) {
        world.Scenes().Register(name, [name](engine::World& scene) { BuildHomeScene(scene, name); });
    }
    battle::RegisterBattleScene(world);
}

void GameScenes::LoadScene(const std::string& scene, float fadeSeconds) {
    if (FadeManager* fader = FadeManager::Instance()) {
        fader->LoadScene(scene, fadeSeconds);
        return;
    }
    world_.LoadScene(scene);
}

bool GameScenes::ShowsBanner(std::string_view scene) const {
    return std::ranges::find(ScenesWithoutBanner, scene) == ScenesWithoutBanner.end();
}

} // namespace app
