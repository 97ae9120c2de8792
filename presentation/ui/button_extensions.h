#pragma once

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui/button.h"

#include <functional>

// The one way every button of the game is bound: throttled clicks, the "Select" sound, a short
// bounce, then the action.
class ButtonExtensions {
public:
    static constexpr double DefaultThrottleMilliseconds = 1000;

    // For as long as component lives, a click that comes at least the window (in engine time)
    // after the last one that passed starts the tap bounce (not awaited) and runs the action; the
    // clicks in between are dropped. A window of 0 or less passes every click with neither sound
    // nor bounce.
    static void OnClickWithNgDouble(engine::ui::Button& button, const engine::Behaviour& component,
                                    std::function<void()> action, bool mute = false,
                                    engine::GameObject* animationObject = nullptr);
    static void OnClickWithNgDouble(engine::ui::Button& button, const engine::Behaviour& component,
                                    double milliseconds, std::function<void()> action, bool mute = false,
                                    engine::GameObject* animationObject = nullptr);
    static void AddAnimation(engine::ui::Button& button, double milliseconds, bool mute = false,
                             engine::GameObject* animationObject = nullptr);
    // The alpha of the button's image and of the first text on its object or below.
    static void SetAlpha(engine::ui::Button& button, float alpha);
    static void SetEnabled(engine::ui::Button& button, bool enabled);

private:
    // Unless mute the "Select" sound; then the target (the button's object unless given) scales
    // 1 -> 1.1 -> 0.95 -> 1 over 0.25, 0.15 and 0.1 s, cut short when the target goes or is
    // deactivated. A new bounce stops the one running on the button.
    static void StartBounce(engine::ui::Button& button, bool mute, engine::GameObject* animationObject);
    static engine::Routine Bounce(engine::Ref<engine::GameObject> target);
};
