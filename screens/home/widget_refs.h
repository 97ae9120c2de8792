#pragma once

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui/text.h"

#include <string>
#include <type_traits>
#include <utility>

namespace screens {

// The screens' authored widgets, any of which a template may leave out: what is missing is skipped.

// Shows or hides the object, or the object the component is on.
template <class T> void SetActive(const engine::Ref<T>& ref, bool active) {
    if (ref) {
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            ref->SetActive(active);
        } else {
            ref->GetGameObject().SetActive(active);
        }
    }
}

inline void SetText(const engine::Ref<engine::ui::Text>& text, std::string value) {
    if (text) {
        text->SetText(std::move(value));
    }
}

} // namespace screens
