/*
 * Changes scenes behind a coloured cover. LoadScene starts the TransScene routine, which moves
 * fadeAlpha over many frames and loads the scene between its two halves; LateUpdate does the
 * drawing from isFading and fadeAlpha. While no fade runs, LateUpdate may instead draw a panel
 * whose buttons start transitions.
 */
#include "presentation/fade/fade_manager.h"

#include "engine/game_object.h"
#include "engine/rect.h"
#include "engine/world.h"
#include "state/config/settings.h"
#include "state/util/util.h"

#include <algorithm>
#include <utility>

FadeManager* FadeManager::Instance() {
    FadeManager* fader = Singleton<FadeManager>::Instance();
    if (fader == nullptr) {
        Util::ErrorLog("FadeManageris nothing");
    }
    return fader;
}

void FadeManager::AwakeInstance() {
    // The routine that loads a scene runs on this object and still has to fade back in, so the
    // object must outlive the load.
    GetWorld().DontDestroyOnLoad(GetGameObject());
}

void FadeManager::LoadScene(std::string scene, float interval) {
    if (isFading) {
        return;
    }
    StartRoutine(TransScene(std::move(scene), interval));
}

engine::Routine FadeManager::TransScene(std::string scene, float interval) {
    engine::World& world = GetWorld();
    // Written as a negation so that a NaN, for which every > is false, also takes the immediate
    // path.
    if (!(interval > 0)) {
        world.LoadScene(scene);
        co_return;
    }
    isFading = true;
    float time = 0;
    // With an interval of 1 and frames of 0.25 seconds the alpha goes 0, 0.25, 0.5, 0.75, 1; the
    // <= lets in the last step.
    while (time <= interval) {
        fadeAlpha = std::clamp(time / interval, 0.0f, 1.0f);
        time += world.DeltaTime();
        co_await engine::NextFrame{};
    }
    world.LoadScene(scene);
    time = 0;
    while (time <= interval) {
        fadeAlpha = 1 - std::clamp(time / interval, 0.0f, 1.0f);
        time += world.DeltaTime();
        co_await engine::NextFrame{};
    }
    isFading = false;
}

void FadeManager::LateUpdate() {
    if (isFading) {
        const engine::Vector2 screen = GetWorld().Drawing().ScreenSize();
        engine::Color cover = fadeColor;
        cover.a = fadeAlpha;
        GetWorld().Drawing().GetOverlay().Fill({0, 0, screen.x, screen.y}, cover);
    } else if (DebugMode && !Settings::ProductionMode) {
        DrawDebugPanel();
    }
}

void FadeManager::DrawDebugPanel() {
    constexpr float Left = 10;
    constexpr float Top = 10;
    constexpr float Width = 260;
    constexpr float Line = 30;
    engine::ui::Overlay& overlay = GetWorld().Drawing().GetOverlay();
    // Counts at least one row, so the "Scene not found." line has room; one row makes the box 30 *
    // 3 + 10 = 100 high.
    const float rows = static_cast<float>(std::max<std::size_t>(sceneNames.size(), 1));
    overlay.Box({Left, Top, Width, Line * (2 + rows) + 10}, {1, 1, 1, 0.8f});
    overlay.Label({Left + 8, Top + 4}, "Fade Manager(Debug Mode)");
    overlay.Label({Left + 8, Top + 4 + Line}, "Current Scene : " + GetWorld().ActiveSceneName());
    if (sceneNames.empty()) {
        overlay.Label({Left + 8, Top + 4 + Line * 2}, "Scene not found.");
        return;
    }
    float y = Top + 4 + Line * 2;
    for (const std::string& name : sceneNames) {
        if (overlay.Button({Left + 8, y, Width - 16, Line - 4}, "Load Level")) {
            StartRoutine(TransScene(name, 1));
        }
        y += Line;
    }
}
