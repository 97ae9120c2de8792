#pragma once

#include "engine/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "presentation/dialog/dialog.h"
#include "presentation/dialog/dialog_registration.h"
#include "presentation/monster/show_monster_card.h"
#include "state/services/rank.h"
#include "state/text/localization.h"

#include <memory>
#include <string>
#include <vector>

// One ranking entry's eight monsters and the button that fights them: the player's deck must be
// ready and the player not banned; the battle costs an attack count, or 10 prayers when none is
// left.
class RankingDeckDialog final : public Dialog {
public:
    static constexpr const char* Path = "Main/RankingDeckDialog";
    static const DialogRegistration Registration;
    static constexpr float SceneFadeSeconds = 0.3f;

    // The deck's cards in order; a card past the deck's end is left as it was.
    std::vector<engine::Ref<ShowMonsterCard>> showMonsterCards;
    engine::Ref<engine::ui::Button> battleButton;
    engine::Ref<engine::ui::Text> limitAttackCountText;
    std::vector<Localization::MultiLine> localize = Localization::MultiLine::Create();
    std::shared_ptr<Rank> rank;

    static void Show(engine::World& world, std::shared_ptr<Rank> opponent);
    void Render(std::shared_ptr<Rank> opponent);
    void TapBattleButton();

protected:
    void Start() override;

private:
    static void StartBattle(const Rank& opponent);
};
