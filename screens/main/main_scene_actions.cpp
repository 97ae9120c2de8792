#include "engine/world.h"
#include "screens/main/main_scene.h"
#include "screens/screen_hooks.h"
#include "state/config/game_settings.h"
#include "state/models/building.h"
#include "state/models/deck.h"
#include "state/models/game_data.h"
#include "state/startup/data_center.h"
#include "state/startup/scene_watcher.h"
#include "state/util/string_extenstions.h"
#include "state/util/util.h"

#include <algorithm>

void MainScene::GoBattleButtonTap() {
    const auto data = DataCenter::data;
    if (data == nullptr) {
        return;
    }
    const auto deck = data->CurrentDeck();
    const std::size_t inDeck = deck != nullptr ? deck->Monsters(*data).size() : 0;
    if (inDeck != static_cast<std::size_t>(GameSettings::MaxDeckMonsterCount) &&
        inDeck != data->Monsters().size()) {
        screens::ShowAlert(Text("NgMonsterCount"));
        return;
    }
    const auto& banned = data->ngChatIds;
    if (banned && data->userId && std::ranges::find(*banned, *data->userId) != banned->end()) {
        screens::ShowAlert(Text("NgData"));
        return;
    }
    if (data->castle.UseAttackCount()) {
        StartBattle();
        return;
    }
    screens::ShowConfirm(Text("NoAttackCountConfirm"), GameSettings::UsePrayerIfNotNeedAttackCount,
                         WhileAlive([](MainScene& screen) { screen.StartBattle(); }));
}

void MainScene::StartBattle() {
    SceneWatcher::EnableAdBanner = false;
    screens::LoadScene(GetWorld(), "BattleScene", SceneFadeSeconds);
}

void MainScene::TapSkipBattleButton() {
    screens::ShowConfirm(Text("DoSkip"), 0, WhileAlive([](MainScene& screen) {
                             if (DataCenter::data->castle.UseAttackCount()) {
                                 screen.RunSkipBattle();
                                 return;
                             }
                             screens::ShowConfirm(
                                 screen.Text("NoAttackCountConfirm"),
                                 GameSettings::UsePrayerIfNotNeedAttackCount,
                                 screen.WhileAlive([](MainScene& again) { again.RunSkipBattle(); }));
                         }));
}

void MainScene::RunSkipBattle() {
    Castle& castle = DataCenter::data->castle;
    // Both are the current stage's, before the stage moves on.
    const int gold = castle.RewardRandomGold();
    const int wood = castle.RewardRandomWood();
    castle.AddReward(1, gold / 4, wood, true);
    RenderSkipBattleButton();
    screens::ShowAlert(StringExtenstions::ReplaceArg(
        Text("Skiped"), {Util::ConvertShowGold(gold / 4), std::to_string(wood)}));
}

void MainScene::TapMine() {
    const auto data = DataCenter::data;
    const auto mine = data != nullptr ? data->GetBuilding(Building::Kind::Mine) : nullptr;
    if (mine == nullptr || mine->PoolValue() <= 0 || data->GetGold() >= GameSettings::MaxGold) {
        return;
    }
    const int gold = mine->TakePoolValue();
    data->AddGold(gold, false);
    screens::ScreenHooks::Call(screens::ScreenHooks::Instance().showMineGold, gold);
}

void MainScene::TapTemple() {
    const auto data = DataCenter::data;
    const auto temple = data != nullptr ? data->GetBuilding(Building::Kind::Temple) : nullptr;
    if (temple == nullptr || temple->PoolValue() <= 0) {
        return;
    }
    const int prayers = temple->TakePoolValue();
    data->AddPrayer(prayers);
    screens::ScreenHooks::Call(screens::ScreenHooks::Instance().showTemplePrayers, prayers);
}

void MainScene::TapChat() {
    screens::ScreenHooks::Call(screens::ScreenHooks::Instance().showChatDialog);
}

std::function<void()> MainScene::WhileAlive(std::function<void(MainScene&)> action) {
    return [self = engine::Ref<MainScene>(this), action = std::move(action)] {
        if (self) {
            action(*self);
        }
    };
}
