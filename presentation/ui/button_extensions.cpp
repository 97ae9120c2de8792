/*
 * Binds button clicks to actions behind a per-binding throttle and plays a sound and a scale
 * bounce for the clicks that pass. Both click overloads end in the longer one, whose handler
 * closes a shared flag, sets a timer to reopen it and hands the feedback to StartBounce. The
 * bounce runs as a routine on the button. The fading helpers are separate from clicks and write
 * alpha straight into the image and text.
 */
#include "presentation/ui/button_extensions.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "presentation/ui/ui.h"
#include "presentation/ui/ui_sounds.h"

#include <memory>
#include <utility>

void ButtonExtensions::OnClickWithNgDouble(engine::ui::Button& button, const engine::Behaviour& component,
                                           std::function<void()> action, bool mute,
                                           engine::GameObject* animationObject) {
    OnClickWithNgDouble(button, component, DefaultThrottleMilliseconds, std::move(action), mute,
                        animationObject);
}

void ButtonExtensions::OnClickWithNgDouble(engine::ui::Button& button, const engine::Behaviour& component,
                                           double milliseconds, std::function<void()> action, bool mute,
                                           engine::GameObject* animationObject) {
    const engine::LifetimeView owner = component.OwnerLifetime();
    const engine::Ref<engine::ui::Button> bound(button);
    const engine::Ref<engine::GameObject> bounced(animationObject);
    // Recorded at binding time, because later an empty handle could mean either that no object was
    // given or that the given one has gone.
    const bool animated = animationObject != nullptr;
    // Reopened by a timer of the world's engine time, which no clock change can move.
    const auto closed = std::make_shared<bool>(false);
    button.SubscribeClick(owner, [=] {
        engine::ui::Button* clicked = bound.Get();
        if (clicked == nullptr) {
            return;
        }
        if (milliseconds > 0) {
            if (*closed) {
                return;
            }
            *closed = true;
            // The timer and the click handler share one flag through the pointer; two bindings on
            // one button have a flag each and throttle apart.
            clicked->GetWorld().Timers().AfterSeconds(owner, milliseconds / 1000.0,
                                                      [closed] { *closed = false; });
            // A bounce object that is gone by now bounces nothing.
            if (!animated || bounced) {
                StartBounce(*clicked, mute, animated ? bounced.Get() : nullptr);
            }
        }
        // Runs in the same click, without waiting for the bounce, and also when the bounce was
        // skipped because its object is gone.
        action();
    });
}

void ButtonExtensions::AddAnimation(engine::ui::Button& button, double milliseconds, bool mute,
                                    engine::GameObject* animationObject) {
    if (milliseconds > 0) {
        StartBounce(button, mute, animationObject);
    }
}

void ButtonExtensions::StartBounce(engine::ui::Button& button, bool mute,
                                   engine::GameObject* animationObject) {
    if (!mute) {
        UiSounds::PlaySelect();
    }
    // Stops every routine running on the button, not just an earlier bounce, so two bounces never
    // write the scale at once.
    button.StopAllRoutines();
    button.StartRoutine(Bounce(animationObject != nullptr ? animationObject : &button.GetGameObject()));
}

engine::Routine ButtonExtensions::Bounce(engine::Ref<engine::GameObject> target) {
    const auto presentAndActive = [&target] { return target && target->ActiveSelf(); };
    co_await UI::ScaleAnimation(target, {1, 1, 1}, {1.1f, 1.1f, 1.1f}, 0.25f);
    if (!presentAndActive()) {
        co_return;
    }
    co_await UI::ScaleAnimation(target, {1.1f, 1.1f, 1.1f}, {0.95f, 0.95f, 0.95f}, 0.15f);
    if (!presentAndActive()) {
        co_return;
    }
    co_await UI::ScaleAnimation(target, {0.95f, 0.95f, 0.95f}, {1, 1, 1}, 0.1f);
}

void ButtonExtensions::SetAlpha(engine::ui::Button& button, float alpha) {
    engine::GameObject& object = button.GetGameObject();
    if (auto* image = object.GetComponent<engine::ui::Image>()) {
        image->color.a = alpha;
    }
    if (auto* text = object.GetComponentInChildren<engine::ui::Text>()) {
        text->color.a = alpha;
    }
}

void ButtonExtensions::SetEnabled(engine::ui::Button& button, bool enabled) {
    button.SetEnabled(enabled);
    SetAlpha(button, enabled ? 1.0f : 0.5f);
}
