/*
 * Sets a label's text through its owning component; a null owner is ignored, so callers may pass
 * Ref::Get() unchecked.
 */
#include "presentation/dialog/child_text.h"

#include "engine/game_object.h"
#include "engine/ui/text.h"

void SetChildText(const engine::Component* owner, const std::string& text) {
    if (owner == nullptr) {
        return;
    }
    if (engine::ui::Text* label = owner->GetGameObject().GetComponentInChildren<engine::ui::Text>()) {
        label->SetText(text);
    }
}
