/*
 * Plays back a purchase whose outcome is already settled; nothing here draws or pays. ShowOne and
 * ShowTen share one course: HideForPurchase clears the window, the cards are revealed with their
 * effect on the monster, AddCastleExp moves the castle's gauge, and EndPurchase brings the buttons
 * back. The before and after states inside the purchase supply the numbers, so the player's live
 * data, already changed, is not read for them. Each routine awaits the next, which lets stopping
 * the outermost one end the show.
 */
#include "engine/game_object.h"
#include "presentation/help/help.h"
#include "presentation/monster/chest_card_texts.h"
#include "presentation/sprites/animation_master.h"
#include "presentation/ui/game_object_extentions.h"
#include "presentation/ui/optional_parts.h"
#include "presentation/ui/ui.h"
#include "screens/main/buy_chest_dialog.h"
#include "state/masters/chest_master.h"
#include "state/masters/monster_master.h"
#include "state/masters/music_master.h"
#include "state/services/services.h"
#include "state/text/localize_master.h"

// How a purchase made and saved in one go is shown: the cards one by one, then the castle.

namespace {

using presentation::SetShown;
using presentation::SetText;

constexpr presentation::RevealTiming OneCard{1.0f, 0.3f, 1.5f, true};
// Ten cards play one after another, so each timing is a fifth or less of a lone card's, such as
// 0.3 against 1.5.
constexpr presentation::RevealTiming OfTen{0.1f, 0.05f, 0.3f, false};
constexpr float NewMarkSeconds = 0.4f;
constexpr float LevelUpSeconds = 0.5f;

void SetGauge(const engine::Ref<engine::GameObject>& gauge, float x) {
    if (gauge) {
        GameObjectExtentions::SetScaleX(*gauge, x);
    }
}

// The gauge's x scale from one value to another.
engine::Routine RunGauge(engine::Ref<engine::GameObject> gauge, float fromX, float toX, float time) {
    // A template without the gauge loses the waiting time too, not just the movement.
    if (!gauge) {
        co_return;
    }
    // The animation sets the whole scale, so the authored y and z are passed through unchanged.
    const engine::Vector3 scale = gauge->GetTransform().localScale;
    co_await UI::ScaleAnimation(gauge, {fromX, scale.y, scale.z}, {toX, scale.y, scale.z}, time);
}

} // namespace

presentation::CardFace BuyChestDialog::BigCardFace() const {
    return {monsterCardObject, monsterCardFrameImage, monsterCardImage,
            monsterCostPanel,  cardAnimationArea,     cardHome_};
}

// The rarity's number is the index, so the order must match the one LoadMedia stores: normal,
// rare, super rare. Before loading ends the list is empty and the answer is null, as it is for a
// number out of range.
std::shared_ptr<const AnimationMaster> BuyChestDialog::AnimationOf(const MonsterMaster& master) const {
    const auto rare = static_cast<std::size_t>(master.rare);
    return rare < cardAnimations_.size() ? cardAnimations_[rare] : nullptr;
}

void BuyChestDialog::HideBigCardResult() {
    SetShown(monsterCountPanel, false);
    SetShown(monsterLevelPanel, false);
    SetShown(levelUpPanel, false);
    SetShown(castlePanel, false);
    SetShown(monsterCardIsMaxText, false);
    SetShown(newImage, false);
}

engine::Routine BuyChestDialog::HideForPurchase() {
    HideEditCards();
    // The result of the purchase before, a single card's included.
    HideBigCardResult();
    SetShown(buttonArea, false);
    // Only the first purchase fades the chest out. On later ones the panel is already hidden, and
    // the cards start without the half-second wait.
    if (chestPanel && chestPanel->ActiveSelf()) {
        co_await UI::AlphaAnimation(chestPanel, 1, 0, FadeSeconds);
        SetShown(chestPanel, false);
    }
}

// Taken by value so that the routine owns the purchase: Buy returns long before the show ends, and
// the card reference below must survive every await. The purchase must hold at least one card.
engine::Routine BuyChestDialog::ShowOne(ChestDraw::Purchase purchase) {
    co_await HideForPurchase();
    const ChestDraw::Card& card = purchase.cards.front();
    SetShown(monsterCardPanel, true);
    co_await presentation::CardReveal::Play(*this, BigCardFace(), card.master, AnimationOf(*card.master),
                                            OneCard, chestMaster->superRareRate > 0);
    co_await ShowGrant(card);
    co_await AddCastleExp(purchase);
    co_await EndPurchase(purchase.showGetMaxCardHelp);
}

// Three courses: a monster already at its highest level gets just the notice, a new one counts up
// from zero, and an owned one moves from its old state to the new.
engine::Routine BuyChestDialog::ShowGrant(ChestDraw::Card card) {
    SetText(monsterCostText, std::to_string(card.master->cost));
    const ChestDraw::MonsterState& before = card.before;
    const ChestDraw::MonsterState& after = card.after;
    if (before.isMaxLevel) {
        SetShown(monsterCardIsMaxText, true);
        co_return;
    }
    if (card.isNew) {
        SetText(monsterCountText, ChestCardTexts::Count(0, after.needNextCardCount));
        co_await ShowCountGaugeAndLevel(0, after.nextLevelCountRate, after, GaugeSeconds);
        SetShown(newImage, true);
        co_await UI::AlphaAnimation(newImage, 0, 1, NewMarkSeconds);
        SetText(monsterCountText, ChestCardTexts::Count(after));
        co_return;
    }
    SetText(monsterCountText, ChestCardTexts::Count(before));
    // A level-up fills the gauge before it starts again at the new level.
    const float filled = card.IsLevelUp() ? 1.0f : after.nextLevelCountRate;
    // Given the old state so that the old level stays on show until the level-up panel has opened.
    co_await ShowCountGaugeAndLevel(before.nextLevelCountRate, filled, before, GaugeSeconds);
    SetText(monsterCountText, ChestCardTexts::Count(after));
    if (!card.IsLevelUp()) {
        co_return;
    }
    if (levelUpSound_ != nullptr) {
        services::Services::Sounds().PlayOneShot(*levelUpSound_);
    }
    SetShown(levelUpPanel, true);
    co_await UI::ScaleAnimation(levelUpPanel, {0, 1, 1}, {1, 1, 1}, LevelUpSeconds);
    SetText(monsterLevelText, ChestCardTexts::Level(after));
    // At the highest level there is no next step to measure, so the gauge stays full.
    SetGauge(monsterCountGauge, after.isMaxLevel ? 1.0f : after.nextLevelCountRate);
}

engine::Routine BuyChestDialog::ShowCountGaugeAndLevel(float fromX, float toX,
                                                       ChestDraw::MonsterState monster, float time) {
    SetShown(monsterCountPanel, true);
    SetShown(monsterLevelPanel, true);
    SetText(monsterLevelText, ChestCardTexts::Level(monster));
    // Nothing to run towards at the highest level: the gauge is filled at once and no time passes.
    if (monster.isMaxLevel) {
        SetGauge(monsterCountGauge, 1);
        co_return;
    }
    co_await RunGauge(monsterCountGauge, fromX, toX, time);
}

engine::Routine BuyChestDialog::ShowTen(ChestDraw::Purchase purchase) {
    co_await HideForPurchase();
    SetShown(monsterCardPanel, true);
    SetShown(monster10CardPanel, true);
    // Bounded by both lists: ten cards with eight slots show eight, and the other two are still
    // the player's.
    const std::size_t shown = std::min(purchase.cards.size(), smallEditCards.size());
    for (std::size_t i = 0; i < shown; ++i) {
        SmallEditCard* small = smallEditCards[i].Get();
        if (small == nullptr) {
            // Card and slot share the index, so a missing slot skips its own card and the rest
            // keep their places.
            continue;
        }
        const ChestDraw::Card& card = purchase.cards[i];
        small->InitRender();
        co_await presentation::CardReveal::Play(*this, small->Face(), card.master, AnimationOf(*card.master),
                                                OfTen, chestMaster->superRareRate > 0);
        // Looked up again because the slot may have gone while the reveal was playing.
        if (smallEditCards[i]) {
            co_await smallEditCards[i]->Render(card, levelUpSound_);
        }
    }
    co_await AddCastleExp(purchase);
    co_await EndPurchase(purchase.showGetMaxCardHelp);
}

engine::Routine BuyChestDialog::AddCastleExp(ChestDraw::Purchase purchase) {
    const ChestDraw::CastleState& before = purchase.castleBefore;
    const ChestDraw::CastleState& after = purchase.castleAfter;
    SetShown(castlePanel, true);
    SetText(castleLevelText, std::to_string(before.level));
    if (before.isMaxLevel) {
        SetText(castleExpText, LocalizeMaster::Common().Get("Max"));
        SetGauge(castleExpGauge, 1);
        co_return;
    }
    SetText(castleExpText, std::to_string(before.exp));
    const bool levelUp = purchase.IsCastleLevelUp();
    // On a level-up the gauge fills up and stays full, and the experience text is cleared, because
    // the new figure counts towards another level.
    co_await RunGauge(castleExpGauge, before.expProgress, levelUp ? 1.0f : after.expProgress, GaugeSeconds);
    SetText(castleExpText, levelUp ? std::string() : std::to_string(after.exp));
    SetText(castleLevelText, std::to_string(after.level));
}

engine::Routine BuyChestDialog::EndPurchase(bool showGetMaxCardHelp) {
    AnnounceCastleLevelUp();
    if (showGetMaxCardHelp) {
        Help::Show(GetWorld(), HelpBit::GetMaxCard);
    }
    // The area is shown before the fade, but the reveal still counts as running until the fade
    // ends, so Buy ignores taps made during it.
    SetShown(buttonArea, true);
    RenderGold();
    co_await UI::AlphaAnimation(buttonArea, 0, 1, FadeSeconds);
}
