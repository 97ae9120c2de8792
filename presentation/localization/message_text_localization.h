#pragma once

#include "presentation/localization/localized_text.h"
#include "state/text/localization.h"

#include <string>
#include <vector>

// Shows a message (line breaks kept) of its list in the current language in its object's text.
class MessageTextLocalization final : public LocalizedText {
public:
    std::vector<Localization::LangMessage> localization = Localization::LangMessage::Create();

    std::string Text() const { return Localization::Get(localization); }
    void ResetLang() override;
};
