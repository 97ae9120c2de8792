#include "screens/splash/splash_scene.h"

#include "engine/world.h"
#include "presentation/ui/ui.h"
#include "screens/screen_hooks.h"
#include "state/config/game_settings.h"

void SplashScene::Start() {
    GetWorld().SetTargetFrameRate(GameSettings::NormalFPSTimer);
    StartRoutine(LogoRoutine());
}

engine::Routine SplashScene::LogoRoutine() {
    engine::World& world = GetWorld();
    UI::Animation stepper(FadeInSeconds);
    SetLogoAlpha(0);
    while (stepper.IsNext(world.DeltaTime())) {
        SetLogoAlpha(stepper.timeStep);
        co_await engine::NextFrame{};
    }
    SetLogoAlpha(1);
    stepper.ReSet(HoldSeconds);
    while (stepper.IsNext(world.DeltaTime())) {
        co_await engine::NextFrame{};
    }
    stepper.ReSet(FadeOutSeconds);
    while (stepper.IsNext(world.DeltaTime())) {
        SetLogoAlpha(1 - stepper.timeStep);
        co_await engine::NextFrame{};
    }
    screens::LoadScene(world, "TitleScene", SceneFadeSeconds);
}

void SplashScene::SetLogoAlpha(float alpha) {
    if (titleImage) {
        titleImage->color.a = alpha;
    }
}
