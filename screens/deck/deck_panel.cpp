/*
 * Shows the current deck's cards, their average cost and, from two decks up, a row of buttons to
 * switch decks. The Render that takes a callback stores it, sets up the buttons and goes on to the
 * plain Render, which redraws cards and average with the stored callback. A tapped button changes
 * the current deck in the game data and announces it through DeckScene::RenderDeck.
 */
#include "screens/deck/deck_panel.h"

#include "engine/game_object.h"
#include "screens/deck/deck_scene.h"
#include "screens/home/switch_button.h"
#include "state/models/deck.h"
#include "state/models/game_data.h"
#include "state/models/monster.h"
#include "state/startup/data_center.h"
#include "state/util/string_extenstions.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>

void DeckPanel::Render(EditCard::Callback onTap) {
    callback = std::move(onTap);
    const auto data = DataCenter::data;
    const std::size_t decks = data != nullptr ? data->Decks().size() : 0;
    const bool selector = decks >= 2;
    if (deckNamePanel) {
        deckNamePanel->SetActive(!selector);
    }
    if (deckChangePanel) {
        deckChangePanel->SetActive(selector);
    }
    // All buttons get a label and a handler here, even those without a deck; RenderDeckButtons
    // then hides the surplus, such as the third button when there are two decks.
    if (selector) {
        for (std::size_t i = 0; i < deckButtons.size(); ++i) {
            if (SwitchButton* button = deckButtons[i].Get()) {
                button->Render(std::to_string(i + 1),
                               [this](SwitchButton& tapped, bool enable) { TapDeckButton(tapped, enable); });
            }
        }
        RenderDeckButtons();
    }
    Render();
}

void DeckPanel::Render() {
    const auto data = DataCenter::data;
    const auto deck = data != nullptr ? data->CurrentDeck() : nullptr;
    std::vector<std::shared_ptr<Monster>> monsters =
        deck != nullptr ? deck->Monsters(*data) : decltype(monsters){};
    Monster::Sort(monsters);
    for (std::size_t i = 0; i < deckCards.size(); ++i) {
        // Slots beyond the deck's size are rendered with null, so cards of a larger deck shown
        // before do not linger.
        const std::shared_ptr<Monster> shown = i < monsters.size() ? monsters[i] : nullptr;
        if (EditCard* card = deckCards[i].Get()) {
            card->Render(shown, callback);
        }
    }
    std::vector<int> costs;
    for (const auto& monster : monsters) {
        // A monster without a master still takes a card slot but is left out of the average, in
        // the sum as well as in the count.
        if (monster->Master() != nullptr) {
            costs.push_back(monster->Cost());
        }
    }
    if (avgText) {
        avgText->SetText(StringExtenstions::ReplaceArg(Localization::MultiLine::Get("CostAvg", localize),
                                                       {CostAverageText(costs)}));
    }
}

void DeckPanel::RenderDeckButtons() {
    const auto data = DataCenter::data;
    if (data == nullptr) {
        return;
    }
    const auto decks = data->Decks();
    if (decks.size() < 2) {
        return;
    }
    const auto current = data->CurrentDeck();
    for (std::size_t i = 0; i < deckButtons.size(); ++i) {
        SwitchButton* button = deckButtons[i].Get();
        if (button == nullptr) {
            continue;
        }
        const bool shown = i < decks.size();
        button->GetGameObject().SetActive(shown);
        if (shown) {
            // The button of the current deck is found by comparing deck pointers.
            button->SetEnable(decks[i] == current);
        }
    }
}

void DeckPanel::TapDeckButton(SwitchButton& switchButton, bool /*enable*/) {
    const auto data = DataCenter::data;
    if (data == nullptr) {
        return;
    }
    const auto decks = data->Decks();
    const auto tapped =
        std::find_if(deckButtons.begin(), deckButtons.end(),
                     [&](const engine::Ref<SwitchButton>& button) { return button.Get() == &switchButton; });
    // A button's place in deckButtons is also the index of its deck, so both lists have to keep
    // the same order.
    const auto index = static_cast<std::size_t>(tapped - deckButtons.begin());
    if (decks.size() < 2 || index >= decks.size()) {
        return;
    }
    data->SetCurrentDeck(decks[index]);
    // The panel does not redraw itself here; that is left to whoever listens to this signal.
    DeckScene::RenderDeck().OnNext(true);
}

std::string DeckPanel::CostAverageText(const std::vector<int>& costs) {
    // Returning early also keeps the division below from having a zero count.
    if (costs.empty()) {
        return "0";
    }
    const auto count = static_cast<std::int64_t>(costs.size());
    // The 64-bit start value makes the whole sum run in 64 bits.
    const std::int64_t sum = std::accumulate(costs.begin(), costs.end(), std::int64_t{0});
    // Tenths of the mean, rounded half up in whole numbers (costs are never negative), so neither
    // float rounding nor the locale comes in.
    const std::int64_t tenths = (20 * sum + count) / (2 * count);
    // Costs 3, 3, 3 and 4 sum to 13, a mean of 3.25: (260 + 4) / 8 gives 33 tenths, shown as
    // "3.3".
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}
