/*
 * Card taps change the deck here, either straight from the pop-up or in two steps through swap
 * mode. Adding to a full deck stores the chosen monster and redraws; the next tap on a slot then
 * arrives in TapDeckCard, which exchanges the two.
 */
#include "presentation/monster/edit_card.h"
#include "presentation/monster/monster_dialog.h"
#include "screens/deck/card_select_cell_view.h"
#include "screens/deck/deck_scene.h"
#include "state/models/deck.h"
#include "state/models/game_data.h"
#include "state/models/monster.h"
#include "state/startup/data_center.h"

engine::Task<> DeckScene::TapDeckCard(EditCard& editCard) {
    if (!IsSwapMode()) {
        if (ButtonArea* area = buttonArea.Get()) {
            area->Show(&editCard, [this](ButtonArea::Kind kind, EditCard& card) { TapEditCard(kind, card); });
        }
        co_return;
    }
    // In swap mode only the deck's slots show: the tapped card makes room for the chosen one, in
    // the deck both were shown in.
    const std::shared_ptr<Monster> chosen = selectMonster;
    // Copied out before the wait: LeaveSwapMode clears the members, and the card view may show
    // another monster by the time the animation ends.
    const std::shared_ptr<Monster> leaving = editCard.monster;
    const std::shared_ptr<Deck> deck = swapDeck_;
    const engine::Ref<CardSelectCellView> swapRow = renderedCardSelectCellView;
    // Leaving before the animation means that a second tap during it opens the pop-up instead of
    // starting another swap.
    LeaveSwapMode();
    const engine::Ref<DeckScene> self(this);
    if (CardSelectCellView* row = swapRow.Get()) {
        co_await row->TapAnimation();
    }
    // The screen may have been destroyed during the wait, so no member is touched before this
    // check.
    if (!self) {
        co_return;
    }
    // A chosen monster already in the deck would be stored twice, and the deck would lose a card.
    if (deck != nullptr && leaving != nullptr && deck->IsJoinMonster(*leaving) &&
        !deck->IsJoinMonster(*chosen)) {
        // Removing first frees the slot that the full deck needs for the chosen monster.
        deck->RemoveMonster(*leaving);
        deck->AddMonster(*chosen);
    }
    self->RenderScroll(0);
}

void DeckScene::TapEditCard(ButtonArea::Kind kind, EditCard& editCard) {
    const auto game = DataCenter::data;
    const std::shared_ptr<Monster> monster = editCard.monster;
    const auto deck = game != nullptr ? game->CurrentDeck() : nullptr;
    if (monster == nullptr || deck == nullptr) {
        return;
    }
    switch (kind) {
    case ButtonArea::Kind::Remove:
        deck->RemoveMonster(*monster);
        RenderScroll(0);
        break;
    case ButtonArea::Kind::Add:
        if (deck->IsFull()) {
            EnterSwapMode(monster);
        } else if (!deck->IsJoinMonster(*monster)) {
            deck->AddMonster(*monster);
        }
        RenderScroll(0);
        break;
    case ButtonArea::Kind::Detail:
        MonsterDialog::Show(GetWorld(), monster);
        // Opening the detail counts as having seen the card, so the flag is cleared and saved
        // before the card is redrawn.
        monster->newFlg = false;
        monster->Save();
        editCard.Render();
        break;
    }
    if (ButtonArea* area = buttonArea.Get()) {
        area->Hide();
    }
}
