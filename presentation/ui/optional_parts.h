#pragma once

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui/text.h"

#include <string>
#include <utility>

// A template may leave a part out: these change a part only when it is there.
namespace presentation {

inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// Shows or hides the component's object.
template <class T> void SetShown(const engine::Ref<T>& component, bool shown) {
    if (component) {
        component->GetGameObject().SetActive(shown);
    }
}

inline void SetText(const engine::Ref<engine::ui::Text>& text, std::string value) {
    if (text) {
        text->SetText(std::move(value));
    }
}

} // namespace presentation
