/*
 * Shows the count of cards outside the deck and steps the sort order. The order lives in Monster,
 * not in the panel, so the label and the deck list both read it from there.
 */
#include "screens/deck/sort_panel.h"

#include "presentation/ui/button_extensions.h"
#include "state/models/deck.h"
#include "state/models/game_data.h"
#include "state/models/monster.h"
#include "state/startup/data_center.h"
#include "state/util/string_extenstions.h"

#include <string>
#include <utility>

void SortPanel::Render(std::function<void()> onSort) {
    callback = std::move(onSort);
    const auto data = DataCenter::data;
    if (data == nullptr || !notUseCardCountText) {
        return;
    }
    const auto deck = data->CurrentDeck();
    const std::size_t inDeck = deck != nullptr ? deck->Monsters(*data).size() : 0;
    // The sizes are unsigned, so the deck's monsters must be among the owned ones: 30 owned with 8
    // in the deck give 22.
    const std::size_t free = data->Monsters().size() - inDeck;
    notUseCardCountText->SetText(StringExtenstions::ReplaceArg(
        Localization::OneLine::Get("CardCount", localize), {std::to_string(free)}));
}

void SortPanel::RenderSortButtonText() {
    if (sortText) {
        sortText->SetText(
            Localization::OneLine::Get("Sort" + std::string(ToString(Monster::GetSortType())), localize));
    }
}

void SortPanel::Tap() {
    // Changed first, because the label and the list rebuilt by the callback both depend on the new
    // order.
    Monster::ChangeSortType();
    RenderSortButtonText();
    if (callback) {
        callback();
    }
}

void SortPanel::Start() {
    RenderSortButtonText();
    if (sortButton) {
        ButtonExtensions::OnClickWithNgDouble(*sortButton, *this, [this] { Tap(); });
    }
}
