#pragma once

#include "engine/behaviour.h"
#include "state/text/localization.h"

#include <vector>

namespace screens {

// Writes its one-line text, in the current language, into the text widget of its object.
class TitleTextLocalization : public engine::Behaviour {
public:
    std::vector<Localization::LangTitle> localization = Localization::LangTitle::Create();

    // Writes the text again (after a language change).
    void ResetLang();

protected:
    void Awake() override { ResetLang(); }
};

} // namespace screens
