/*
 * Keeps one shared list of awake localised texts, joined in Awake and left in OnDestroy.
 */
#include "presentation/localization/localized_text.h"

#include <algorithm>

namespace {

std::vector<LocalizedText*>& LiveTexts() {
    // Built on first use, so it exists whenever an Awake needs it.
    static std::vector<LocalizedText*> live;
    return live;
}

} // namespace

const std::vector<LocalizedText*>& LocalizedText::Live() {
    return LiveTexts();
}

void LocalizedText::Awake() {
    LiveTexts().push_back(this);
    ResetLang();
}

void LocalizedText::OnDestroy() {
    std::erase(LiveTexts(), this);
}
