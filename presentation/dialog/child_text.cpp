#include "presentation/dialog/child_text.h"

#include "engine/game_object.h"
#include "engine/ui/text.h"

namespace {

engine::ui::Text* FirstText(engine::GameObject& object) {
    if (auto* text = object.GetComponent<engine::ui::Text>()) {
        return text;
    }
    for (engine::GameObject* child : object.Children()) {
        if (auto* text = FirstText(*child)) {
            return text;
        }
    }
    return nullptr;
}

} // namespace

void SetChildText(const engine::Component* owner, const std::string& text) {
    if (owner == nullptr) {
        return;
    }
    if (engine::ui::Text* label = FirstText(owner->GetGameObject())) {
        label->SetText(text);
    }
}
