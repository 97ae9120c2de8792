#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "state/text/localization.h"

#include <functional>
#include <vector>

// The deck screen's sort bar: how many owned cards are outside the current deck, and the button
// that steps through the card orders.
class SortPanel final : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> notUseCardCountText;
    engine::Ref<engine::ui::Button> sortButton;
    engine::Ref<engine::ui::Text> sortText;
    // "CardCount" and one label per order, keyed "Sort" + the order's name.
    std::vector<Localization::OneLine> localize = Localization::OneLine::Create();
    std::function<void()> callback;

    void Render(std::function<void()> onSort);
    void RenderSortButtonText();
    // The next order, kept in the preferences, then the callback.
    void Tap();

protected:
    void Start() override;
};
