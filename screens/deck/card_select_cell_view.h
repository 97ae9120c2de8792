#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/task.h"
#include "engine/ui/button.h"
#include "presentation/monster/edit_card.h"

#include <functional>
#include <memory>

class Monster;

// The deck screen's swap row: the card chosen for a full deck, shown large until a deck card is
// tapped to make room for it, or the swap is cancelled.
class CardSelectCellView final : public engine::Behaviour {
public:
    static constexpr float FlyHeight = 300;
    static constexpr float FlySeconds = 0.5f;

    engine::Ref<EditCard> editCard;
    engine::Ref<engine::ui::Button> tapButton;
    std::function<void()> cancelCallback;

    // Shows the monster on the row's own card, which nothing taps, and gives it a pulse.
    void Render(std::shared_ptr<Monster> monster, std::function<void()> onCancel);
    // The card flies up into the deck, fading: ends when it has arrived or the row has gone.
    engine::Task<> TapAnimation();

protected:
    void Start() override;

private:
    static engine::Routine Pulse(engine::Ref<engine::GameObject> card);
};
