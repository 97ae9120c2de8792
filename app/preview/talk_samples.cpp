/*
 * Opens one of two sample windows by name over a fresh GameData, which replaces whatever
 * DataCenter::data held even when the name turns out to be unknown. The help is shown directly,
 * while the monster window comes from a task that first awaits the monster's creation.
 */
#include "app/preview/talk_samples.h"

#include "engine/task.h"
#include "presentation/help/help.h"
#include "presentation/monster/monster_dialog.h"
#include "state/models/game_data.h"
#include "state/models/monster.h"
#include "state/startup/data_center.h"

#include <memory>
#include <string>

namespace app {
namespace {

constexpr std::string_view MonsterPrefix = "MonsterDialog:";
constexpr int SampleLevel = 7;

// The name is taken by value so that the coroutine owns it across the co_await.
engine::Task<> ShowMonster(engine::World& world, std::string name) {
    std::shared_ptr<Monster> monster = co_await Monster::Create(std::move(name));
    // A null monster opens no window, yet OpenSampleTalk still answers true because it does not
    // look at the task's result.
    if (monster != nullptr) {
        monster->SetLevel(SampleLevel);
        MonsterDialog::Show(world, monster);
    }
}

} // namespace

bool OpenSampleTalk(engine::World& world, std::string_view dialog) {
    DataCenter::data = std::make_shared<GameData>();
    if (dialog == "TalkDialog") {
        Help::Show(world, HelpBit::FirstBattle);
        return true;
    }
    if (dialog.starts_with(MonsterPrefix) &&
        Monster::IsKnownMasterName(dialog.substr(MonsterPrefix.size()))) {
        DataCenter::data->helpBit = HelpBit::MonsterDetail;
        ShowMonster(world, std::string(dialog.substr(MonsterPrefix.size()))).Forget();
        return true;
    }
    return false;
}

} // namespace app
