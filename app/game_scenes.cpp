/*
 * Ties scene names to the screens that build them. One compile-time table serves both
 * registration, which gives the world a builder for each screen, and the later banner lookups by
 * name. Scene changes take one of two routes, depending on whether a fader exists at the time of
 * the call.
 */
#include "app/game_scenes.h"

#include "battle/results/battle_scene_registration.h"
#include "engine/world.h"
#include "presentation/fade/fade_manager.h"
#include "presentation/sound/sound_setup.h"
#include "presentation/ui/screen_registration.h"
#include "screens/screen_components.h"
#include "state/startup/scene_watcher.h"

#include <algorithm>
#include <array>
#include <string>

namespace app {
namespace {

// Every screen of the game: each folder's list, and the battle.
constexpr auto GameScreens = [] {
    // The one extra place is for the battle: the copy's out points just past the last screen,
    // which is that place.
    std::array<const ScreenRegistration*, screens::Screens.size() + 1> all{};
    *std::ranges::copy(screens::Screens, all.begin()).out = &battle::BattleSceneRegistration;
    return all;
}();

const ScreenRegistration* FindScreen(std::string_view scene) {
    const auto found = std::ranges::find(GameScreens, scene, &ScreenRegistration::sceneName);
    return found != GameScreens.end() ? *found : nullptr;
}

// The driver and the managers start on the first scene and stay for the whole run.
void StartRun(engine::World& scene) {
    scene.CreateObject("SceneWatcher").AddComponent<SceneWatcher>();
    scene.CreateObject("FadeManager").AddComponent<FadeManager>();
    presentation::CreateSoundManager(scene);
}

} // namespace

void RegisterGameScenes(engine::World& world) {
    for (const ScreenRegistration* screen : GameScreens) {
        // The pointer is captured by value because the builder runs after this loop has ended.
        world.Scenes().Register(std::string(screen->sceneName), [screen](engine::World& scene) {
            if (screen->sceneName == FirstSceneName) {
                // The managers are created before the screen's own objects, so they are already in
                // the scene when Build runs.
                StartRun(scene);
            }
            screen->Build(scene);
        });
    }
}

void GameScenes::LoadScene(const std::string& scene, float fadeSeconds) {
    if (FadeManager* fader = FadeManager::Instance()) {
        fader->LoadScene(scene, fadeSeconds);
        return;
    }
    // With no fader there is nothing to fade, so fadeSeconds is ignored.
    world_.LoadScene(scene);
}

bool GameScenes::ShowsBanner(std::string_view scene) const {
    const ScreenRegistration* screen = FindScreen(scene);
    return screen == nullptr || screen->ShowsBanner();
}

} // namespace app
