#pragma once

#include "engine/game_object.h"
#include "engine/ref.h"

#include <type_traits>

// Alpha, scale and copies of scene objects.
class GameObjectExtentions {
public:
    // The object's alpha and, unless onlyThis, that of every descendant: a UI image that holds a
    // sprite, else a sprite renderer that holds one, else a UI text gets the alpha, colour kept.
    static void SetAlpha(engine::GameObject& obj, float alpha, bool onlyThis = false);
    static void SetScaleX(engine::GameObject& obj, float x);
    static void SetScaleY(engine::GameObject& obj, float y);
    // A copy of the object and everything below it under the same parent, at the same local
    // position and scale: every component and field a template can give, references inside the
    // copy pointing into it. Its behaviours wake at once when it is active.
    static engine::GameObject& Clone(const engine::GameObject& obj);

    // Shows or hides the object a handle points at, or a component's object; nothing once it is gone.
    template <class T> static void SetActive(const engine::Ref<T>& target, bool active) {
        if (T* found = target.Get()) {
            if constexpr (std::is_same_v<T, engine::GameObject>) {
                found->SetActive(active);
            } else {
                found->GetGameObject().SetActive(active);
            }
        }
    }
};
