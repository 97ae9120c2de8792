/*
 * Draws a chat message and copies its text when the pointer is held on it. Render keeps its own
 * copy of the message, which Update reads once a hold completes. tappingTime drives the hold: -1
 * means none is running, 0 or more is the time held so far.
 */
#include "screens/chat/chat_message_cell_view.h"

#include "engine/game_object.h"
#include "engine/world.h"
#include "presentation/dialog/alert_dialog.h"
#include "presentation/monster/show_monster_card.h"
#include "presentation/ui/ui.h"
#include "state/services/services.h"
#include "state/text/localize_master.h"
#include "state/util/date_time_extensions.h"

#include <cmath>

namespace {

float Distance(engine::Vector2 a, engine::Vector2 b) {
    // An offset of 60 by 80 gives exactly 100, which still counts as holding, since Update cancels
    // above the slack.
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

void ChatMessageCellView::Render(const Chat::Message& shown) {
    message = shown;
    if (nameText) {
        nameText->SetText(message.name + " [" + std::to_string(message.attacks) + "/" +
                          std::to_string(message.maxAttacks) + "]");
    }
    if (messageText) {
        messageText->SetText(message.message);
    }
    if (timeText) {
        timeText->SetText(DateTimeExtensions::ToShortPattern(engine::ToLocal(message.GetPostTime())));
    }
    if (monsterCard) {
        // An empty name (one no master carries) loads the fallback card.
        monsterCard->Render(message.monsterAssetsName, message.monsterLevel);
    }
}

void ChatMessageCellView::Update() {
    const engine::Input& input = GetWorld().GetInput();
    if (input.PointerDown()) {
        const bool onText = messageText && UI::IsTapGameObject(GetWorld(), &messageText->GetGameObject());
        tappingTime = onText ? 0 : -1;
        tapStartPosition = input.PointerPosition();
    } else if (input.PointerUp()) {
        tappingTime = -1;
    }
    // Tested before this frame's time is added, so the copy comes on the frame after the total
    // passes the limit.
    if (tappingTime > CopyHoldSeconds) {
        // Cleared first so that one hold copies once.
        tappingTime = -1;
        if (services::Services::Clipboard().Copy(message.message)) {
            AlertDialog::Show(GetWorld(), LocalizeMaster::Common().Get("Copied"));
        }
    } else if (tappingTime >= 0) {
        tappingTime += GetWorld().DeltaTime();
        if (Distance(input.PointerPosition(), tapStartPosition) > CopyHoldSlack) {
            // Straying ends the hold; moving back does not resume it.
            tappingTime = -1;
        }
    }
}
