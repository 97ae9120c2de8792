#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "presentation/monster/card_reveal.h"
#include "state/rules/chest_draw.h"

#include <optional>

class MusicMaster;

// One of the ten small result cards of a ten-card chest draw: the card, then what it did to the
// monster (its cards toward the next level, a level-up, the new mark, the top-level mark).
class SmallEditCard final : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> monsterCardFrameImage;
    engine::Ref<engine::ui::Image> monsterCardImage;
    engine::Ref<engine::GameObject> cardAnimationArea;
    engine::Ref<engine::ui::Text> monsterCountText;
    engine::Ref<engine::GameObject> monsterCountGauge;
    engine::Ref<engine::GameObject> monsterLevelPanel;
    engine::Ref<engine::ui::Text> monsterLevelText;
    engine::Ref<engine::GameObject> newImage;
    engine::Ref<engine::GameObject> monsterCardIsMaxText;
    engine::Ref<engine::GameObject> levelUpPanel;
    engine::Ref<engine::ui::Text> monsterCostText;
    engine::Ref<engine::GameObject> monsterCostPanel;

    // Hides the level panel, the level-up panel, the top-level mark and the new mark.
    void InitRender();
    // The card's result as the draw left it: no gauge animation; a level-up plays its sound (none
    // when null) and opens its panel.
    engine::Routine Render(ChestDraw::Card card, std::shared_ptr<const MusicMaster> levelUpSound);
    presentation::CardFace Face();

private:
    std::optional<engine::Vector2> home_;
};
