#include "app/preview/home_samples.h"

#include "engine/task.h"
#include "screens/main/daily_event_dialog.h"
#include "screens/main/reward_monster_dialog.h"
#include "screens/shop/buy_gold_dialog.h"
#include "state/masters/monster_master.h"
#include "state/models/game_data.h"
#include "state/models/monster.h"
#include "state/startup/data_center.h"

#include <array>
#include <memory>
#include <string>

namespace app {
namespace {

// The monsters of the longest names in the four languages, so a row shows how its text wraps.
constexpr std::array<const char*, 3> SampleMonsters{"SkeletonArcher", "InvitesDeath", "Kobold3"};
constexpr int SampleStage = 7;

// A day's task on the monster: its wins so far, the wins it needs and its reward in cards.
DailyEvent SampleEvent(const Monster& target, int progress, int count, int reward) {
    DailyEvent event;
    event.targetAssetsName = target.Master()->name;
    event.progess = progress;
    event.targetCount = count;
    event.reward = reward;
    return event;
}

engine::Task<> ShowDailyEvents(engine::World& world, std::shared_ptr<GameData> game) {
    std::vector<std::shared_ptr<Monster>> owned;
    for (const char* name : SampleMonsters) {
        std::shared_ptr<Monster> monster = co_await Monster::Create(name);
        if (monster == nullptr) {
            co_return;
        }
        owned.push_back(monster);
    }
    game->monsters = owned;
    game->castle.dailyEvents = std::vector<DailyEvent>{
        SampleEvent(*owned[0], 2, 3, 3), SampleEvent(*owned[1], 5, 5, 1), SampleEvent(*owned[2], 4, 4, 0)};
    DailyEventDialog::Show(world);
}

engine::Task<> ShowReward(engine::World& world) {
    if (std::shared_ptr<Monster> monster = co_await Monster::Create(SampleMonsters[0])) {
        RewardMonsterDialog::Show(world, monster, 3);
    }
}

} // namespace

bool OpenSampleHomeDialog(engine::World& world, std::string_view dialog) {
    auto game = std::make_shared<GameData>();
    if (dialog == "DailyEventDialog") {
        DataCenter::data = game;
        ShowDailyEvents(world, game).Forget();
    } else if (dialog == "RewardMonsterDialog") {
        DataCenter::data = game;
        ShowReward(world).Forget();
    } else if (dialog == "LevelUpDialog") {
        DataCenter::data = game;
        // The installed notices open the level-up dialog, as in the game.
        game->castle.AddExp(game->castle.NextExp());
    } else if (dialog == "BuyGoldDialog") {
        DataCenter::data = game;
        game->castle.AddReward(SampleStage, 0, 0, true);
        BuyGoldDialog::Show(world);
    } else {
        return false;
    }
    return true;
}

} // namespace app
