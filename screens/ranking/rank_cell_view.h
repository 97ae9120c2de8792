#pragma once

#include "engine/behaviour.h"
#include "engine/color.h"
#include "engine/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "presentation/monster/show_monster_card.h"
#include "state/services/rank.h"
#include "state/text/localization.h"

#include <memory>
#include <string>
#include <vector>

class GameData;

namespace engine::templates {
class ComponentRegistry;
}

// One row of the ranking board: place (a medal for the first three), the poster's name, stages,
// ranking wins, a mark when the poster has beaten the player or the player the poster, the
// poster's most used monster and the button that opens the poster's deck.
class RankCellView final : public engine::Behaviour {
public:
    static constexpr engine::Color OwnColor{0xF4 / 255.0f, 0xD4 / 255.0f, 0x87 / 255.0f, 1};
    static constexpr engine::Color OtherColor{1, 1, 1, 1};
    static constexpr engine::Color BannedColor{0.5f, 0.5f, 0.5f, 1};

    engine::Ref<engine::ui::Image> rankImage;
    engine::Ref<engine::ui::Text> rankText;
    engine::Ref<ShowMonsterCard> showMonsterCard;
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Text> attackText;
    engine::Ref<engine::ui::Text> winText;
    engine::Ref<engine::GameObject> winMark;
    engine::Ref<engine::GameObject> loseMark;
    std::string rank1Sprite;
    std::string rank2Sprite;
    std::string rank3Sprite;
    engine::Ref<engine::ui::Button> deckButton;
    std::vector<Localization::MultiLine> localize = Localization::MultiLine::Create();
    std::shared_ptr<Rank> rank;

    // Draws the entry at its place (from 1). A poster who has beaten the player leaves the
    // player's own win list.
    void Render(const std::shared_ptr<Rank>& shown, int ranking);

    static void Register(engine::templates::ComponentRegistry& registry);

protected:
    void Start() override;

private:
    void RenderMarks(GameData& game);
};
