/*
 * Applies the development cheats to the loaded game in a fixed order: gold and wood, buildings,
 * castle, then two monsters that load independently of each other.
 */
#include "state/startup/debug_code.h"

#include "engine/log.h"
#include "state/config/settings.h"
#include "state/models/building.h"
#include "state/models/game_data.h"
#include "state/models/monster.h"
#include "state/startup/data_center.h"

#include <memory>

engine::Task<> DebugCode::Run() {
    if (Settings::ProductionMode || Settings::ShouldSave) {
        co_return;
    }
    // Held so a restore that drops the game meanwhile leaves nothing dangling.
    const std::shared_ptr<GameData> game = DataCenter::data;
    if (game == nullptr) {
        co_return;
    }
    game->AddGold(999999, false);
    game->AddWood(99999, false);
    co_await Building::Debug();
    // The wait may have outlasted the game; the castle step must not run on one that has been
    // replaced.
    if (DataCenter::data != game) {
        co_return;
    }
    co_await game->castle.DebugCode();
    engine::LogWarning("デバッグチェック終わり！");
    AddCard();
}

void DebugCode::AddCard() {
    AddMonster("Junglegora").Forget();
    AddMonster("Succubus").Forget();
}

engine::Task<> DebugCode::AddMonster(std::string name) {
    const std::shared_ptr<Monster> monster = co_await Monster::Create(std::move(name));
    // The game is read after the wait, so the monster joins whichever game is current by then.
    if (monster != nullptr && DataCenter::data != nullptr) {
        DataCenter::data->AddMonster(monster, 1);
    }
}
