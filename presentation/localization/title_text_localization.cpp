/*
 * Writes the current language's title to the object's Text component, doing nothing if it has
 * none.
 */
#include "presentation/localization/title_text_localization.h"

#include "engine/game_object.h"
#include "engine/ui/text.h"

void TitleTextLocalization::ResetLang() {
    if (auto* text = GetGameObject().GetComponent<engine::ui::Text>()) {
        text->SetText(Localization::Get(localization));
    }
}
