/*
 * Runs one card slot: it shows a monster, raises the card when tapped and shades it while its cost
 * isn't covered. SetMonster fills the slot, and TakeOutMonster empties it and hands the monster
 * over. The cards share one selection subject, through which a tap on one lowers the others. A
 * slot marked as the next card ignores selection and taps and is never shaded.
 */
#include "battle/scene/battle_card.h"

#include "battle/scene/battle_scene.h"
#include "engine/assets.h"
#include "engine/game_object.h"
#include "engine/run_statics.h"
#include "engine/sprites/sprite_atlas.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "presentation/ui/button_extensions.h"
#include "presentation/ui/ui.h"
#include "state/models/battle_data.h"
#include "state/models/monster.h"

#include <optional>

namespace {

constexpr float SelectedY = 20;
constexpr float MoveTime = 0.2f;
constexpr float FadeInTime = 0.2f;
constexpr float FadeOutTime = 0.4f;

std::unique_ptr<engine::Subject<bool>> selection;
const engine::RunStaticReset reset{engine::ResetOrder::Values, [] { selection.reset(); }};

// A missing asset system, document or atlas entry gives an empty string, not an error.
std::string RarityFrame(const std::string& atlasAddress, std::string_view rare) {
    if (atlasAddress.empty() || !engine::HasAssets()) {
        return {};
    }
    const engine::AssetDocument document = engine::GetAssets().LoadDependency(atlasAddress);
    if (document == nullptr) {
        return {};
    }
    std::vector<std::string> errors;
    const auto atlas = engine::sprites::SpriteAtlas::Read(*document, atlasAddress, errors);
    const auto* entry = atlas.Find(rare);
    return entry != nullptr ? entry->address : std::string();
}

} // namespace

// Created on first use; after the reset the next call makes a new subject without the earlier
// subscribers.
engine::Subject<bool>& BattleCard::tapBattleCardObsever() {
    if (selection == nullptr) {
        selection = std::make_unique<engine::Subject<bool>>();
    }
    return *selection;
}

void BattleCard::Awake() {
    if (tapButton) {
        ButtonExtensions::OnClickWithNgDouble(*tapButton, *this, [this] { TapButton(); });
    }
    tapBattleCardObsever().Subscribe(OwnerLifetime(), [this](const bool& value) { SetSelect(value); });
}

void BattleCard::SetMonster(std::shared_ptr<::Monster> monster) {
    monster_ = std::move(monster);
    if (monster_ == nullptr) {
        return;
    }
    if (cardCostText) {
        cardCostText->SetText(std::to_string(monster_->Cost()));
    }
    if (monsterImage) {
        monsterImage->sprite = "Sprites/Monster/" + monster_->FaceSprite();
    }
    if (cardFrame) {
        cardFrame->sprite = RarityFrame(cardSpriteAtlas, ToString(monster_->GetRare()));
    }
    isSetCard_ = true;
    if (monsterImage) {
        Animate(UI::AlphaAnimation(engine::Ref<engine::GameObject>(&monsterImage->GetGameObject()), 0, 1,
                                   FadeInTime));
    }
}

std::shared_ptr<Monster> BattleCard::TakeOutMonster() {
    isSelect_ = false;
    // Cleared before SetSelect so that StopAnimaiton returns early: the panel slides down from
    // where it is instead of jumping to 0.
    isSetCard_ = false;
    SetSelect(false);
    if (cardCostText) {
        cardCostText->SetText("");
    }
    if (monsterImage) {
        Animate(UI::AlphaAnimation(engine::Ref<engine::GameObject>(&monsterImage->GetGameObject()), 1, 0,
                                   FadeOutTime));
    }
    return std::exchange(monster_, nullptr);
}

void BattleCard::SetSelect(bool flag) {
    if (isNextCard_) {
        return;
    }
    isSelect_ = flag;
    // For a filled card this puts the panel back to y 0 first, so selecting slides it from 0 to 20
    // and deselecting drops it at once.
    StopAnimaiton();
    if (cardPanel) {
        const engine::Vector3 from = cardPanel->GetTransform().localPosition;
        Animate(UI::LocalMoveAnimation(cardPanel, from, {from.x, flag ? SelectedY : 0.0f, from.z}, MoveTime));
    }
}

void BattleCard::StopAnimaiton() {
    if (isNextCard_ || !isSetCard_) {
        return;
    }
    for (engine::RoutineHandle& routine : running_) {
        routine.Stop();
    }
    running_.clear();
    if (cardPanel) {
        cardPanel->GetTransform().localPosition.y = 0;
    }
    // A fade-in stopped halfway would leave the face partly transparent.
    SetFaceAlpha(1);
}

void BattleCard::TapButton() {
    if (isNextCard_ || !isSetCard_ || isSelect_) {
        return;
    }
    // The false reaches this card too, so its own selection must come after it.
    tapBattleCardObsever().OnNext(false);
    SetSelect(true);
}

// With cost 4, 1 point gives 0.75 and 4 points give 0, still a shade but without height; 5 points
// give none. A cost of 0 or less returns early, which also avoids dividing by zero.
std::optional<float> BattleCard::ShadeScale(float points, int cost) {
    if (cost <= 0 || points > static_cast<float>(cost)) {
        return std::nullopt;
    }
    return 1 - points / static_cast<float>(cost);
}

void BattleCard::Update() {
    if (!filterBar) {
        return;
    }
    // Without battle data the points count as 0, so a card with a positive cost is fully shaded.
    const BattleData* data = BattleScene::BattleDataInstance();
    const float points = data != nullptr ? data->SummonPoint() : 0.0f;
    const std::optional<float> shade = isNextCard_ || !isSetCard_ || monster_ == nullptr
                                           ? std::nullopt
                                           : ShadeScale(points, monster_->Cost());
    filterBar->SetActive(shade.has_value());
    if (shade) {
        filterBar->GetTransform().localScale.y = *shade;
    }
}

void BattleCard::Animate(engine::Routine routine) {
    // Finished handles are dropped here, which keeps the list from growing with each animation.
    std::erase_if(running_, [](const engine::RoutineHandle& handle) { return handle.IsDone(); });
    running_.push_back(StartRoutine(std::move(routine)));
}

void BattleCard::SetFaceAlpha(float alpha) {
    if (monsterImage) {
        monsterImage->color.a = alpha;
    }
}
