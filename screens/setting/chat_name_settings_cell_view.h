#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "state/text/localization.h"

#include <string>
#include <string_view>
#include <vector>

// The chat name, shown as the player typed it (markup off) and changed through the input dialog
// once 12 hours have passed since it was last set.
class ChatNameSettingsCellView final : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::Button> button;
    // "ShowChatName" ("%1" the name), "CannotChangeName", "InputChatName" and "UnusableChatName".
    std::vector<Localization::OneLine> localize = Localization::OneLine::Create();

    void RenderName();
    void TapButton();

protected:
    void Start() override;

private:
    std::string Text(std::string_view key) const;
    void ChangeName(const std::string& typed);
};
