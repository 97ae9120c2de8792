#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

// The contact links and the player's user id, which its button copies to the clipboard ("Copied"
// once the clipboard has it).
class ContactUSSettingsCellView final : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Button> replayButton;
    engine::Ref<engine::ui::Button> homepageButton;
    engine::Ref<engine::ui::Button> postButton;
    engine::Ref<engine::ui::Button> userIdButton;
    engine::Ref<engine::ui::Text> userIdText;

    void CopyUserId();

protected:
    void Start() override;
};
