/*
 * Creates a daily battle task, counts its wins and tracks its claim. The constructor picks a
 * target among the owned monsters and sets the goal and reward; Progress then advances it until
 * IsClear holds, and Done closes it. There is no separate claimed flag: all rewards at zero means
 * done.
 */
#include "state/models/daily_event.h"

#include "state/masters/monster_master.h"
#include "state/models/deck.h"
#include "state/models/game_data.h"
#include "state/models/monster.h"
#include "state/util/list_extension.h"
#include "state/util/util.h"

#include <algorithm>

namespace {

using MonsterList = std::vector<std::shared_ptr<Monster>>;

// Half the time any owned monster; otherwise the lowest-level ones below super rare.
MonsterList TargetCandidates(MonsterList owned) {
    // A monster whose master did not load has no rarity to read and no asset name to target.
    std::erase_if(owned, [](const auto& monster) { return monster->Master() == nullptr; });
    if (Util::RandBool()) {
        return owned;
    }
    std::erase_if(owned, [](const auto& monster) { return monster->GetRare() == Monster::Rare::SuperRare; });
    // Reached when everything left was super rare; std::ranges::min below needs a non-empty range.
    if (owned.empty()) {
        return owned;
    }
    const int lowest =
        std::ranges::min(owned, {}, [](const auto& monster) { return monster->Level(); })->Level();
    std::erase_if(owned, [lowest](const auto& monster) { return monster->Level() != lowest; });
    return owned;
}

// Never below 1, because a reward of 0 would read as already claimed. At castle level 1 the halved
// value for a rare target is 0, and the floor makes it 1.
int RewardFor(const Monster& target, int castleLevel) {
    switch (target.GetRare()) {
    case Monster::Rare::SuperRare:
        return 1;
    case Monster::Rare::Rare:
        return std::max(1, Util::CreateRandonValue(castleLevel / 2));
    default:
        return std::max(1, Util::CreateRandonValue(castleLevel));
    }
}

std::optional<std::string> MasterAssetName(const Monster& monster) {
    const auto& master = monster.Master();
    return master != nullptr ? std::optional<std::string>(master->name) : std::nullopt;
}

} // namespace

DailyEvent::DailyEvent(Kind eventKind, int castleLevel, const MonsterList& owned) : kind(eventKind) {
    if (kind != Kind::ChiceMonsterBattle) {
        return;
    }
    const MonsterList candidates = TargetCandidates(owned);
    if (candidates.empty()) {
        // Leaves goal and reward at 0, so a task without a target counts as done from the start.
        return;
    }
    const auto target = ListExtension::GetAtRandom(candidates);
    targetAssetsName = MasterAssetName(*target);
    reward = RewardFor(*target, castleLevel);
    targetCount = std::max(1, Util::CreateRandonValue(5));
}

bool DailyEvent::IsEqual(const DailyEvent& dailyEvent) const {
    return kind == dailyEvent.kind && targetAssetsName == dailyEvent.targetAssetsName;
}

void DailyEvent::Progress(GameData& game) {
    if (kind != Kind::ChiceMonsterBattle || progess >= targetCount) {
        return;
    }
    const auto deck = game.CurrentDeck();
    if (deck == nullptr) {
        return;
    }
    // Matches by asset name, so any copy of the target counts. Calling Monsters also reorders and
    // prunes the deck's ids.
    const bool targetInDeck = std::ranges::any_of(deck->Monsters(game), [&](const auto& monster) {
        return MasterAssetName(*monster) == targetAssetsName;
    });
    if (!targetInDeck) {
        return;
    }
    ++progess;
    game.Save();
}

bool DailyEvent::IsClear() const {
    // IsDone is tested first because progress stays at the goal after a claim.
    return !IsDone() && (kind != Kind::ChiceMonsterBattle || progess >= targetCount);
}

bool DailyEvent::IsDone() const {
    return reward == 0 && rewardGold == 0 && rewardWood == 0;
}

void DailyEvent::Done(GameData& game) {
    // The amounts are lost here, so they must be read before this call.
    reward = 0;
    rewardGold = 0;
    rewardWood = 0;
    game.Save();
}
