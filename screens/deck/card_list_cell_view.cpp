/*
 * Fills one row of cards from a slice of the monster list: with startingIndex 8, card 2 gets
 * monsters[10], or null past the end.
 */
#include "screens/deck/card_list_cell_view.h"

void CardListCellView::SetData(const std::vector<std::shared_ptr<Monster>>& monsters,
                               std::size_t startingIndex, const EditCard::Callback& callback) {
    for (std::size_t i = 0; i < rowCellViews.size(); ++i) {
        if (EditCard* card = rowCellViews[i].Get()) {
            const std::size_t index = startingIndex + i;
            card->Render(index < monsters.size() ? monsters[index] : nullptr, callback);
        }
    }
}
