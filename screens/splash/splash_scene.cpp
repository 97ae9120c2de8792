/*
 * Plays the logo sequence as a routine that advances one frame at a time, then loads the title
 * scene. One stepper is reset for each phase: 0.4 seconds in, 2 held and 0.2 out, about 2.6 in all
 * before the 0.5-second scene fade.
 */
#include "screens/splash/splash_scene.h"

#include "engine/templates/component_registry.h"
#include "engine/world.h"
#include "presentation/ui/ui.h"
#include "state/config/game_settings.h"
#include "state/services/services.h"

void SplashScene::Start() {
    GetWorld().SetTargetFrameRate(GameSettings::NormalFPSTimer);
    StartRoutine(LogoRoutine());
}

engine::Routine SplashScene::LogoRoutine() {
    engine::World& world = GetWorld();
    UI::Animation stepper(FadeInSeconds);
    // Hidden before the first step, so the logo does not flash at the template's own alpha.
    SetLogoAlpha(0);
    while (stepper.IsNext(world.DeltaTime())) {
        SetLogoAlpha(stepper.timeStep);
        co_await engine::NextFrame{};
    }
    // Ends the fade at exactly full, whatever value the last step left.
    SetLogoAlpha(1);
    stepper.ReSet(HoldSeconds);
    // Nothing is drawn here; the loop just lets the time pass without blocking the frames.
    while (stepper.IsNext(world.DeltaTime())) {
        co_await engine::NextFrame{};
    }
    stepper.ReSet(FadeOutSeconds);
    while (stepper.IsNext(world.DeltaTime())) {
        SetLogoAlpha(1 - stepper.timeStep);
        co_await engine::NextFrame{};
    }
    services::Services::Scenes().LoadScene("TitleScene", SceneFadeSeconds);
}

void SplashScene::SetLogoAlpha(float alpha) {
    // Without an image the timing still runs and the title still loads.
    if (titleImage) {
        titleImage->color.a = alpha;
    }
}

namespace {

void RegisterSplashSceneComponents(engine::templates::ComponentRegistry& registry) {
    registry.Register<SplashScene>("SplashScene", [](engine::templates::FieldTable<SplashScene>& table) {
        table.Reference("titleImage", &SplashScene::titleImage);
    });
}

} // namespace

const ScreenRegistration SplashScene::Registration{"SplashScene",
                                                   "Prefabs/Scenes/SplashScene",
                                                   {},
                                                   ScreenRegistration::Banner::Hidden,
                                                   &RegisterSplashSceneComponents};
