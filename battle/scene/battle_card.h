#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/routine_handle.h"
#include "engine/subject.h"

#include <memory>
#include <string>
#include <vector>

class Monster;

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

// One card slot of the battle's hand (or the preview of the next card): the monster's face, its
// rarity frame and cost, raised while selected, shaded while the points do not cover its cost.
class BattleCard final : public engine::Behaviour {
public:
    // Every card applies the selection value broadcast here to itself.
    static engine::Subject<bool>& tapBattleCardObsever();

    engine::Ref<engine::GameObject> cardPanel;
    engine::Ref<engine::ui::Image> monsterImage;
    engine::Ref<engine::ui::Image> cardFrame;
    // The atlas of rarity frames ("Normal", "Rare", "SuperRare").
    std::string cardSpriteAtlas;
    engine::Ref<engine::ui::Button> tapButton;
    engine::Ref<engine::ui::Text> cardCostText;
    engine::Ref<engine::GameObject> filterBar;

    bool IsSelect() const { return isSelect_; }
    bool IsSetCard() const { return isSetCard_; }
    bool IsNextCard() const { return isNextCard_; }
    const std::shared_ptr<::Monster>& Monster() const { return monster_; }

    void SetNextCard() { isNextCard_ = true; }
    void SetMonster(std::shared_ptr<::Monster> monster);
    std::shared_ptr<::Monster> TakeOutMonster();
    void SetSelect(bool flag);
    void StopAnimaiton();
    void TapButton();

    // The shade's height for these points: none while they exceed the cost (or on the preview, an
    // empty slot, or a cost of 0 or less), else 1 - points / cost.
    static std::optional<float> ShadeScale(float points, int cost);

protected:
    void Awake() override;
    void Update() override;

private:
    void Animate(engine::Routine routine);
    void SetFaceAlpha(float alpha);

    bool isSelect_ = false;
    bool isSetCard_ = false;
    bool isNextCard_ = false;
    std::shared_ptr<::Monster> monster_;
    std::vector<engine::RoutineHandle> running_;
};
