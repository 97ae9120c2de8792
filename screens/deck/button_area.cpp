/*
 * Opens a pop-up at a card and reports the chosen button through a callback. Show remembers the
 * card together with the monster it displays, picks the add or remove button, then places the
 * pop-up and pulses the card. Move and Choose both check that the card still shows that monster,
 * because the view can be reused while the pop-up is open.
 */
#include "screens/deck/button_area.h"

#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/world_position.h"
#include "presentation/monster/edit_card.h"
#include "presentation/ui/button_extensions.h"
#include "presentation/ui/ui.h"
#include "state/models/deck.h"
#include "state/models/game_data.h"
#include "state/startup/data_center.h"

#include <utility>

namespace {

void SetShown(const engine::Ref<engine::ui::Button>& button, bool shown) {
    if (button) {
        button->GetGameObject().SetActive(shown);
    }
}

} // namespace

void ButtonArea::Show(EditCard* card, Callback onChoice) {
    editCard = card;
    callback = std::move(onChoice);
    monster_ = card != nullptr ? card->monster : nullptr;
    if (monster_ == nullptr) {
        Hide();
        return;
    }
    const auto deck = DataCenter::data != nullptr ? DataCenter::data->CurrentDeck() : nullptr;
    // card is not null here, since a null card leaves monster_ null and returns above. With no
    // current deck the add button is the one shown.
    const bool inDeck = deck != nullptr && deck->IsJoinMonster(*card->monster);
    SetShown(removeButton, inDeck);
    SetShown(addButton, !inDeck);
    // Activation comes before Move, which hides the pop-up again if the card is not active.
    GetGameObject().SetActive(true);
    Move();
    StartRoutine(Pulse(engine::Ref<engine::GameObject>(&card->GetGameObject())));
}

engine::Routine ButtonArea::Pulse(engine::Ref<engine::GameObject> card) {
    co_await UI::ScaleAnimation(card, {1, 1, 1}, {1.05f, 1.05f, 1}, 0.3f);
    // The card may have been destroyed while the first half of the pulse ran.
    if (card) {
        co_await UI::ScaleAnimation(card, {1.05f, 1.05f, 1}, {1, 1, 1}, 0.2f);
    }
}

bool ButtonArea::CardStillShowsItsMonster() const {
    const EditCard* card = editCard.Get();
    // Monsters are compared by pointer, so a visible card that now holds another monster object
    // fails.
    return card != nullptr && card->GetGameObject().ActiveInHierarchy() && card->monster == monster_;
}

void ButtonArea::Move() {
    if (!CardStillShowsItsMonster()) {
        Hide();
        return;
    }
    const EditCard* card = editCard.Get();
    engine::GameObject& area = GetGameObject();
    engine::SetWorldPosition(area, card->GetGameObject().WorldPosition());
    // The drop is in the parent's local units, after the pop-up was put on the card: a local y of
    // 100 becomes 60.
    const engine::Vector3 under = area.GetTransform().localPosition - engine::Vector3{0, DropBelowCard, 0};
    if (auto* rect = area.GetComponent<engine::ui::RectTransform>()) {
        // Also right on the frame the pop-up first shows.
        rect->SetLocalPosition({under.x, under.y});
    } else {
        area.GetTransform().localPosition = under;
    }
}

void ButtonArea::Hide() {
    GetGameObject().SetActive(false);
}

bool ButtonArea::IsShown() const {
    return GetGameObject().ActiveSelf();
}

void ButtonArea::Choose(Kind kind) {
    if (CardStillShowsItsMonster() && callback) {
        callback(kind, *editCard);
    }
}

void ButtonArea::Start() {
    const std::pair<const engine::Ref<engine::ui::Button>*, Kind> buttons[] = {
        {&detailButton, Kind::Detail}, {&addButton, Kind::Add}, {&removeButton, Kind::Remove}};
    for (const auto& [button, kind] : buttons) {
        if (*button) {
            ButtonExtensions::OnClickWithNgDouble(**button, *this, [this, kind] { Choose(kind); });
        }
    }
}
