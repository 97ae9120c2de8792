#pragma once

#include "presentation/localization/localized_text.h"
#include "state/text/localization.h"

#include <vector>

// Shows one line of its list in the current language in its object's text.
class TitleTextLocalization final : public LocalizedText {
public:
    std::vector<Localization::LangTitle> localization = Localization::LangTitle::Create();

    void ResetLang() override;
};
