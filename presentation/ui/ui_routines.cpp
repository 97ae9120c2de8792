/*
 * Animates UI objects over several frames with coroutines and shows short-lived particle effects.
 * The move, scale, rotation and alpha routines each hand Animate a setter, and Animate supplies
 * the timing, the start and end values and the early stops. The two waits and the background fade
 * run loops of their own on the same UI::Animation stepper. Targets are held as Ref and looked up
 * again after each wait, since an object may go away between frames. The world reference is kept
 * across waits, so the world must outlive a running routine.
 */
#include "engine/drawing/particle_emitter.h"
#include "engine/game_object.h"
#include "engine/lifetime_anchor.h"
#include "engine/log.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"
#include "engine/world_position.h"
#include "presentation/ui/game_object_extentions.h"
#include "presentation/ui/ui.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using engine::GameObject;
using engine::Ref;

// The value at t; exactly `to` once t reaches 1.
template <class Value> Value Lerp(Value from, Value to, float t) {
    // Returning `to` itself avoids the rounding that from + (to - from) can leave in floating
    // point.
    return t >= 1 ? to : from + (to - from) * t;
}

// Decides whether the end value is written when the time runs out on an inactive object:
// WhenPresent writes it as long as the object exists, WhenActive leaves the object as it was.
// Before that last step an inactive object ends the routine under either rule.
enum class EndRule { WhenPresent, WhenActive };

// The common rule of the animation routines, over `set(object, t)` (t = 0 the start value,
// t >= 1 the end value).
engine::Routine Animate(Ref<GameObject> target, float time, EndRule rule,
                        std::function<void(GameObject&, float)> set) {
    GameObject* start = target.Get();
    if (start == nullptr || !start->ActiveSelf()) {
        co_return;
    }
    engine::World& world = start->GetWorld();
    set(*start, 0);
    UI::Animation stepper(time);
    while (true) {
        // The current frame's delta counts before the first wait, so the start value is replaced
        // in the same step: with a time of 1 and a delta of 0.25 the setter gets 0, then 0.25,
        // before the routine first yields. A time of zero or less goes straight from the start
        // value to the end value.
        const bool next = stepper.IsNext(world.DeltaTime());
        GameObject* object = target.Get();
        if (object == nullptr) {
            co_return;
        }
        if (!next) {
            if (rule == EndRule::WhenPresent || object->ActiveSelf()) {
                set(*object, 1);
            }
            co_return;
        }
        // Deactivation stops the animation for good, with the last value set left in place;
        // activating the object again does not resume it.
        if (!object->ActiveSelf()) {
            co_return;
        }
        set(*object, std::clamp(stepper.timeStep, 0.0f, 1.0f));
        co_await engine::NextFrame{};
    }
}

// Restarts and plays each particle emitter on the object, then recurses through its children, so
// an effect built of nested emitters starts as one.
void PlayFromStart(GameObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* emitter = dynamic_cast<engine::drawing::ParticleEmitter*>(component.get())) {
            emitter->Restart();
            emitter->Play();
        }
    }
    for (GameObject* child : object.Children()) {
        PlayFromStart(*child);
    }
}

} // namespace

engine::Routine UI::LocalMoveAnimation(Ref<GameObject> targetObject, engine::Vector3 moveFrom,
                                       engine::Vector3 moveTo, float time) {
    return Animate(targetObject, time, EndRule::WhenPresent, [=](GameObject& object, float t) {
        object.GetTransform().localPosition = Lerp(moveFrom, moveTo, t);
    });
}

engine::Routine UI::AnchoredMoveAnimation(Ref<GameObject> targetObject, engine::Vector2 moveFrom,
                                          engine::Vector2 moveTo, float time) {
    return Animate(targetObject, time, EndRule::WhenPresent, [=](GameObject& object, float t) {
        // Looked up at every step; an object without a RectTransform is left alone while the time
        // still runs out.
        if (auto* rect = object.GetComponent<engine::ui::RectTransform>()) {
            rect->anchoredPosition = Lerp(moveFrom, moveTo, t);
        }
    });
}

engine::Routine UI::MoveAnimation(Ref<GameObject> targetObject, engine::Vector3 moveFrom,
                                  engine::Vector3 moveTo, float time) {
    return Animate(targetObject, time, EndRule::WhenPresent, [=](GameObject& object, float t) {
        engine::SetWorldPosition(object, Lerp(moveFrom, moveTo, t));
    });
}

engine::Routine UI::ScaleAnimation(Ref<GameObject> targetObject, engine::Vector3 scaleFrom,
                                   engine::Vector3 scaleTo, float time) {
    return Animate(targetObject, time, EndRule::WhenActive, [=](GameObject& object, float t) {
        object.GetTransform().localScale = Lerp(scaleFrom, scaleTo, t);
    });
}

engine::Routine UI::RotationAnimation(Ref<GameObject> targetObject, float rotationFrom, float rotationTo,
                                      float time) {
    // The remainder lies between -180 and 180, so the turn takes the shorter way: from 10 to 350
    // the difference 340 becomes -20 and the angle runs down towards -10. The last step then
    // writes 350 itself, the same direction. From 0 to 360 the remainder is 0, so nothing turns on
    // the way.
    const float shortWay = std::remainder(rotationTo - rotationFrom, 360.0f);
    return Animate(targetObject, time, EndRule::WhenActive, [=](GameObject& object, float t) {
        object.GetTransform().localRotationZ = t >= 1 ? rotationTo : rotationFrom + shortWay * t;
    });
}

engine::Routine UI::AlphaAnimation(Ref<GameObject> targetObject, float alphaFrom, float alphaTo, float time) {
    return Animate(targetObject, time, EndRule::WhenActive, [=](GameObject& object, float t) {
        GameObjectExtentions::SetAlpha(object, Lerp(alphaFrom, alphaTo, t));
    });
}

// Sets the alpha at once, then only lets the time pass, ending early if the object is destroyed or
// deactivated. With a time of zero or less the alpha is still set and there is no wait.
engine::Routine UI::SetAlphaAndWait(Ref<GameObject> targetObject, float alpha, float time) {
    GameObject* start = targetObject.Get();
    if (start == nullptr || !start->ActiveSelf()) {
        co_return;
    }
    engine::World& world = start->GetWorld();
    GameObjectExtentions::SetAlpha(*start, alpha, true);
    Animation stepper(time);
    while (time > 0) {
        const bool next = stepper.IsNext(world.DeltaTime());
        const GameObject* object = targetObject.Get();
        if (!next || object == nullptr || !object->ActiveSelf()) {
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

// Needs no target object, so only the time ends it. With a time of 1 and a steady delta of 0.25 it
// yields three times, as the fourth step reaches 1.
engine::Routine UI::Wait(engine::World& world, float time) {
    Animation stepper(time);
    while (time > 0 && stepper.IsNext(world.DeltaTime())) {
        co_await engine::NextFrame{};
    }
}

// Fades from transparent to the target alpha, with defaults for a missing alpha or time. Unlike
// Animate it never tests whether the panel is active, so an inactive panel is faded too.
engine::Routine UI::ShowBackgroundEnumerator(Ref<GameObject> backgroundPanel, std::optional<float> alpha,
                                             std::optional<float> animationTime) {
    GameObject* start = backgroundPanel.Get();
    if (start == nullptr) {
        co_return;
    }
    engine::World& world = start->GetWorld();
    const float target = alpha.value_or(DefaultBackgroundAlpha);
    Animation stepper(animationTime.value_or(DefaultBackgroundTime));
    while (true) {
        const bool next = stepper.IsNext(world.DeltaTime());
        GameObject* panel = backgroundPanel.Get();
        if (!next) {
            if (panel != nullptr) {
                GameObjectExtentions::SetAlpha(*panel, target);
            }
            co_return;
        }
        if (panel == nullptr) {
            co_return;
        }
        // The step is below 1 here, so the alpha stays short of the target until the last write
        // sets it exactly: a target of 0.5 at step 0.5 gives 0.25.
        GameObjectExtentions::SetAlpha(*panel, target * stepper.timeStep);
        co_await engine::NextFrame{};
    }
}

// Creates the effect under the target, plays it and destroys it after destroyTime seconds. Returns
// null when the effect cannot be created; a caller that keeps the pointer must not use it past
// that time.
GameObject* UI::ShowParticle(GameObject& targetObject, const std::string& particle, float destroyTime,
                             float size, const std::optional<std::string>& name) {
    engine::World& world = targetObject.GetWorld();
    GameObject* effect = engine::templates::InstantiateAddress(world, particle, &targetObject);
    if (effect == nullptr) {
        return nullptr;
    }
    if (name) {
        effect->SetName(*name);
    }
    PlayFromStart(*effect);
    engine::Transform& transform = effect->GetTransform();
    // Multiplies the template's own scale instead of replacing it: a scale of 2 with size 1.5
    // gives 3.
    transform.localScale = transform.localScale * size;
    // Bound to the effect, which goes with its target: a destroyed target cancels the timer.
    const auto& anchor = effect->AddComponent<engine::LifetimeAnchor>();
    const Ref<GameObject> shown(effect);
    world.Timers().AfterSeconds(anchor.OwnerLifetime(), destroyTime, [shown] {
        // The effect may have been destroyed by other code before the timer fires, hence the
        // lookup through Ref.
        if (GameObject* alive = shown.Get()) {
            alive->GetWorld().Destroy(*alive);
        }
    });
    return effect;
}
