#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "presentation/monster/show_monster_card.h"
#include "state/models/daily_event.h"
#include "state/text/localization.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

class Monster;

// One of the day's events in the daily-event dialog: the target monster's card, the task, the
// progress, and the claim button once the target is reached. An event whose monster the player
// no longer owns (a lost model file) shows no card and offers no claim.
class DailyEventCellView final : public engine::Behaviour {
public:
    engine::Ref<ShowMonsterCard> showMonsterCard;
    engine::Ref<engine::ui::Text> messageText;
    engine::Ref<engine::ui::Text> progressText;
    engine::Ref<engine::ui::Button> rewardButton;
    engine::Ref<engine::GameObject> rewardDoneImage;
    // "Target" and "Progress".
    std::vector<Localization::MultiLine> localize = Localization::MultiLine::Create();
    // The event as the row shows it, and its place in the castle's list.
    DailyEvent dailyEvent;
    std::size_t index = 0;
    // The owned monster the event is about; null when none is.
    std::shared_ptr<Monster> monster;

    void Render(const DailyEvent& shown, std::size_t place);
    // Pays the copies and marks the event claimed, unless it is no longer the castle's event at that
    // place or has nothing left to claim.
    void TapReward();

protected:
    void Awake() override;

private:
    std::string Text(std::string_view key) const;
};
