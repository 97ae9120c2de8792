/*
 * Shows one drawn card's outcome, and hands its parts to the reveal animation through Face.
 * InitRender belongs before Render, which turns the level, level-up and top-level parts on but
 * never off. Render is a routine that ends early when there is no more to show.
 */
#include "presentation/monster/small_edit_card.h"

#include "engine/game_object.h"
#include "presentation/monster/chest_card_texts.h"
#include "presentation/ui/game_object_extentions.h"
#include "presentation/ui/optional_parts.h"
#include "presentation/ui/ui.h"
#include "state/masters/monster_master.h"
#include "state/masters/music_master.h"
#include "state/services/services.h"

using presentation::SetShown;
using presentation::SetText;

presentation::CardFace SmallEditCard::Face() {
    // Read at the first reveal: a card placed by the template around it is moved there only after
    // it has woken.
    if (!home_) {
        // Kept from then on, so later calls return the same home even after the card has moved.
        home_ = presentation::CardReveal::HomeOf(GetGameObject());
    }
    return {engine::Ref<engine::GameObject>(&GetGameObject()),
            monsterCardFrameImage,
            monsterCardImage,
            monsterCostPanel,
            cardAnimationArea,
            *home_};
}

void SmallEditCard::InitRender() {
    SetShown(monsterLevelPanel, false);
    SetShown(levelUpPanel, false);
    SetShown(monsterCardIsMaxText, false);
    SetShown(newImage, false);
}

engine::Routine SmallEditCard::Render(ChestDraw::Card card, std::shared_ptr<const MusicMaster> levelUpSound) {
    SetText(monsterCostText, std::to_string(card.master->cost));
    // Tests the state before the draw: a draw that reaches the top level still shows its level-up,
    // while a monster already there gets no count, gauge or new mark.
    if (card.before.isMaxLevel) {
        SetShown(monsterCardIsMaxText, true);
        co_return;
    }
    SetShown(monsterLevelPanel, true);
    const ChestDraw::MonsterState& after = card.after;
    SetText(monsterCountText, ChestCardTexts::Count(after));
    SetText(monsterLevelText, ChestCardTexts::Level(after));
    if (monsterCountGauge) {
        GameObjectExtentions::SetScaleX(*monsterCountGauge, after.nextLevelCountRate);
    }
    SetShown(newImage, card.isNew);
    if (!card.IsLevelUp()) {
        co_return;
    }
    if (levelUpSound != nullptr) {
        services::Services::Sounds().PlayOneShot(*levelUpSound);
    }
    SetShown(levelUpPanel, true);
    // Only x grows, from 0 to 1, so the panel opens sideways.
    co_await UI::ScaleAnimation(levelUpPanel, {0, 1, 1}, {1, 1, 1}, 0.5f);
}
