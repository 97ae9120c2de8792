#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/ui/text.h"
#include "engine/vector.h"
#include "online/chat/chat.h"

class ShowMonsterCard;

// One chat message: the poster's name and stage, the text, the time and the poster's most used
// monster. Holding the text still for more than 2 s copies it.
class ChatMessageCellView : public engine::Behaviour {
public:
    static constexpr float CopyHoldSeconds = 2.0f;
    // Pixels the pointer may stray while holding.
    static constexpr float CopyHoldSlack = 100;

    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Text> messageText;
    engine::Ref<engine::ui::Text> timeText;
    engine::Ref<ShowMonsterCard> monsterCard;
    float tappingTime = -1;
    engine::Vector2 tapStartPosition;
    Chat::Message message;

    void Render(const Chat::Message& shown);

protected:
    void Update() override;
};

// The player's own message, drawn from its own template.
class ChatMessageRightCellView final : public ChatMessageCellView {};
