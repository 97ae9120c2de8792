#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "presentation/monster/edit_card.h"

#include <memory>
#include <vector>

class Monster;

// A row of the deck screen's free cards, left to right.
class CardListCellView final : public engine::Behaviour {
public:
    std::vector<engine::Ref<EditCard>> rowCellViews;

    // Card i shows the monster at startingIndex + i with the callback; cards past the end are hidden.
    void SetData(const std::vector<std::shared_ptr<Monster>>& monsters, std::size_t startingIndex,
                 const EditCard::Callback& callback);
};
