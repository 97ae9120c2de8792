/*
 * Shows the card waiting to be swapped in and animates it leaving. Render displays and pulses the
 * card, and TapAnimation hides it and flies a clone instead, so the original keeps its place for
 * the next Render.
 */
#include "screens/deck/card_select_cell_view.h"

#include "engine/game_object.h"
#include "engine/world.h"
#include "presentation/ui/button_extensions.h"
#include "presentation/ui/ui.h"

#include <utility>

void CardSelectCellView::Render(std::shared_ptr<Monster> monster, std::function<void()> onCancel) {
    cancelCallback = std::move(onCancel);
    EditCard* card = editCard.Get();
    if (card == nullptr) {
        return;
    }
    // TapAnimation leaves the card inactive, so it has to be switched on again here.
    card->GetGameObject().SetActive(true);
    card->Render(std::move(monster), nullptr);
    StartRoutine(Pulse(engine::Ref<engine::GameObject>(&card->GetGameObject())));
}

engine::Routine CardSelectCellView::Pulse(engine::Ref<engine::GameObject> card) {
    co_await UI::ScaleAnimation(card, {1, 1, 1}, {1.2f, 1.2f, 1}, 0.2f);
    co_await UI::ScaleAnimation(card, {1.2f, 1.2f, 1}, {1, 1, 1}, 0.2f);
}

engine::Task<> CardSelectCellView::TapAnimation() {
    EditCard* card = editCard.Get();
    if (card == nullptr) {
        co_return;
    }
    engine::GameObject& shown = card->GetGameObject();
    // At the card's place: under the same parent, at the same local position.
    engine::GameObject& copy = UI::Clone(shown);
    // Hidden after cloning, so that the copy is taken from the card while it is still shown.
    shown.SetActive(false);
    const engine::Ref<engine::GameObject> flying(&copy);
    const engine::Vector3 from = copy.GetTransform().localPosition;
    // The fade is started without waiting, so it runs alongside the move, which takes the same
    // time.
    StartRoutine(UI::AlphaAnimation(flying, 1, 0, FlySeconds));
    co_await StartRoutine(
        UI::LocalMoveAnimation(flying, from, from + engine::Vector3{0, FlyHeight, 0}, FlySeconds));
    // The copy may have been destroyed with its parent during the flight.
    if (flying) {
        flying->GetWorld().Destroy(*flying);
    }
}

void CardSelectCellView::Start() {
    if (tapButton) {
        ButtonExtensions::OnClickWithNgDouble(*tapButton, *this, [this] {
            if (cancelCallback) {
                cancelCallback();
            }
        });
    }
}
