/*
 * Switches the current language, then refreshes the shared tables and the live texts, in that
 * order.
 */
#include "presentation/localization/language_switch.h"

#include "presentation/localization/localized_text.h"
#include "state/text/localize_master.h"

void SwitchLanguage(Language language) {
    if (Localization::CurrentLanguage() == language) {
        return;
    }
    Localization::SetCurrentLanguage(language);
    // Still different means the language was refused, so nothing is refreshed.
    if (Localization::CurrentLanguage() != language) {
        return;
    }
    LocalizeMaster::ReflashAll();
    for (LocalizedText* text : LocalizedText::Live()) {
        text->ResetLang();
    }
}
