#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <functional>
#include <memory>
#include <string>

class Monster;

// The owned monster's card of the deck editor and the monster dialog: summon cost, picture,
// rarity frame, level, the cards gathered toward the next level with their gauge, the new-card mark
// and the flier mark. A tap hands the card to its callback while it shows a monster.
class EditCard final : public engine::Behaviour {
public:
    using Callback = std::function<void(EditCard& card)>;
    // The screens' tap tests know a card's tap area by this name.
    static constexpr const char* TapButtonName = "EditCardTapButton";

    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::ui::Text> costText;
    engine::Ref<engine::ui::Image> faceImage;
    engine::Ref<engine::ui::Image> cardFrame;
    // The frames' atlas, named after the rarities.
    std::string cardSpriteAtlas = "Sprites/Card";
    engine::Ref<engine::ui::Text> levelText;
    engine::Ref<engine::ui::Text> countText;
    // Scaled in x by the gauge.
    engine::Ref<engine::GameObject> countBarGameObject;
    engine::Ref<engine::GameObject> newMarkFlg;
    engine::Ref<engine::ui::Button> tapButton;
    engine::Ref<engine::GameObject> flyImage;
    std::shared_ptr<Monster> monster;
    Callback callback;

    void Render(std::shared_ptr<Monster> shown, Callback onTap);
    // Draws the card from its monster; no monster, or one whose master is missing, hides the card.
    void Render();

protected:
    void Start() override;
};
