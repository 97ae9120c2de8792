/*
 * Writes the current language's message to the object's Text, or does nothing without one.
 */
#include "presentation/localization/message_text_localization.h"

#include "engine/game_object.h"
#include "engine/ui/text.h"

void MessageTextLocalization::ResetLang() {
    if (auto* text = GetGameObject().GetComponent<engine::ui::Text>()) {
        text->SetText(Text());
    }
}
