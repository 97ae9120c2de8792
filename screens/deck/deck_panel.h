#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/ui/text.h"
#include "presentation/monster/edit_card.h"
#include "state/text/localization.h"

#include <string>
#include <vector>

class SwitchButton;

// The deck screen's first row: the deck selector (from two decks on), the current deck's eight
// slots and the average summon cost of its monsters.
class DeckPanel final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> deckNamePanel;
    engine::Ref<engine::GameObject> deckChangePanel;
    // The selector's buttons for decks 1 to 7, oldest deck first.
    std::vector<engine::Ref<SwitchButton>> deckButtons;
    // The slots, in the deck's sorted order.
    std::vector<engine::Ref<EditCard>> deckCards;
    engine::Ref<engine::ui::Text> avgText;
    // "CostAvg", its "%1" the average.
    std::vector<Localization::MultiLine> localize = Localization::MultiLine::Create();
    EditCard::Callback callback;

    void Render(EditCard::Callback onTap);
    void Render();
    void RenderDeckButtons();
    // Makes the tapped button's deck the current one and asks the screen to rebuild its list.
    void TapDeckButton(SwitchButton& switchButton, bool enable);

    // The mean of the costs (none negative) with one decimal, rounded half up and written with a
    // point whatever the player's locale ("3.7"); "0" for no cost.
    static std::string CostAverageText(const std::vector<int>& costs);
};
