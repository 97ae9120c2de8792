/*
 * Shows one daily event and pays its reward on a tap. Render keeps a copy of the event, its place
 * in the castle's list and the owned target monster. TapReward uses that copy to find the castle's
 * own event again, pays, marks it done and renders from it, so the row and the castle agree
 * afterwards.
 */
#include "screens/main/daily_event_cell_view.h"

#include "engine/game_object.h"
#include "presentation/ui/button_extensions.h"
#include "screens/home/widget_refs.h"
#include "screens/main/reward_monster_dialog.h"
#include "state/masters/monster_master.h"
#include "state/models/game_data.h"
#include "state/models/monster.h"
#include "state/startup/data_center.h"
#include "state/util/string_extenstions.h"

#include <algorithm>

namespace {

// The newest owned monster of the event's target, if any.
std::shared_ptr<Monster> TargetOf(const GameData& game, const DailyEvent& event) {
    if (!event.targetAssetsName) {
        return nullptr;
    }
    const std::vector<std::shared_ptr<Monster>> owned = game.Monsters();
    const auto found = std::ranges::find_if(owned, [&](const std::shared_ptr<Monster>& candidate) {
        // An owned monster can be without a master, so that is tested before its name is read.
        return candidate->Master() != nullptr && candidate->Master()->name == *event.targetAssetsName;
    });
    return found != owned.end() ? *found : nullptr;
}

// The castle's event at that place, while it is still the one shown there.
DailyEvent* LiveEvent(GameData& game, const DailyEvent& shown, std::size_t place) {
    auto& events = game.castle.dailyEvents;
    // Place and content must both match. If the list was replaced after the row was drawn, the
    // event now at place 1 differs from the one shown there and is not paid in its stead. A
    // missing or shortened list is refused as well.
    if (!events || place >= events->size() || !((*events)[place] == shown)) {
        return nullptr;
    }
    // Points into the castle's own list, so marking it done changes the castle's event and not the
    // row's copy.
    return &(*events)[place];
}

using screens::SetActive;
using screens::SetText;

} // namespace

void DailyEventCellView::Awake() {
    if (rewardButton) {
        ButtonExtensions::OnClickWithNgDouble(*rewardButton, *this, [this] { TapReward(); });
    }
}

std::string DailyEventCellView::Text(std::string_view key) const {
    return Localization::MultiLine::Get(key, localize);
}

void DailyEventCellView::Render(const DailyEvent& shown, std::size_t place) {
    const std::shared_ptr<GameData> game = DataCenter::data;
    if (game == nullptr) {
        return;
    }
    dailyEvent = shown;
    index = place;
    // Looked up on each render and kept, because TapReward pays out this same monster.
    monster = TargetOf(*game, dailyEvent);
    SetActive(showMonsterCard, monster != nullptr);
    if (monster != nullptr && showMonsterCard) {
        showMonsterCard->Render(*monster, 0);
    }
    SetText(messageText, monster != nullptr ? StringExtenstions::ReplaceArg(Text("Target"),
                                                                            {monster->GetName().value_or("")})
                                            : "-");
    // Reads as count over target: 3 of 5 gives "3/5" in place of the argument in the "Progress"
    // text.
    SetText(progressText,
            StringExtenstions::ReplaceArg(Text("Progress"), {std::to_string(dailyEvent.progess) + "/" +
                                                             std::to_string(dailyEvent.targetCount)}));
    SetActive(rewardButton, monster != nullptr && dailyEvent.IsClear());
    SetActive(rewardDoneImage, dailyEvent.IsDone());
}

void DailyEventCellView::TapReward() {
    const std::shared_ptr<GameData> game = DataCenter::data;
    DailyEvent* live = game != nullptr ? LiveEvent(*game, dailyEvent, index) : nullptr;
    // The button's visibility dates from the last render, so the claim is checked again against
    // the live event.
    if (live == nullptr || monster == nullptr || !live->IsClear()) {
        return;
    }
    RewardMonsterDialog::Show(GetWorld(), monster, live->reward);
    game->AddMonster(monster, live->reward);
    live->Done(*game);
    // Rendering from the live event also refreshes dailyEvent. Without that the old copy would no
    // longer equal the castle's event once Done has changed it.
    Render(*live, index);
}
