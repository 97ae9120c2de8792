/*
 * Handles the main screen's taps: starting or skipping a battle, collecting from the mine and the
 * temple, and opening the chat. Both battle paths try to spend an attack count and, when none can
 * be spent, ask through a confirm dialog that is given a prayer amount. Callbacks handed to
 * dialogs are wrapped by WhileAlive, so they do nothing once the screen has gone. The player's
 * state is reached through the shared DataCenter::data.
 */
#include "engine/world.h"
#include "presentation/dialog/alert_dialog.h"
#include "presentation/dialog/confirm_dialog.h"
#include "presentation/dialog/gold_dialog.h"
#include "presentation/dialog/prayer_dialog.h"
#include "screens/chat/chat_dialog.h"
#include "screens/main/main_scene.h"
#include "state/config/game_settings.h"
#include "state/models/building.h"
#include "state/models/deck.h"
#include "state/models/game_data.h"
#include "state/rules/battle_entry.h"
#include "state/services/services.h"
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
    // The refusal comes before UseAttackCount, so a player who is turned away here has not spent a
    // count.
    if (const auto refusal = BattleEntry::Refusal(*data)) {
        AlertDialog::Show(GetWorld(), Text(*refusal));
        return;
    }
    if (data->castle.UseAttackCount()) {
        StartBattle();
        return;
    }
    ConfirmDialog::Show(GetWorld(), Text("NoAttackCountConfirm"),
                        WhileAlive([](MainScene& screen) { screen.StartBattle(); }),
                        GameSettings::UsePrayerIfNotNeedAttackCount);
}

void MainScene::StartBattle() {
    SceneWatcher::EnableAdBanner = false;
    services::Services::Scenes().LoadScene("BattleScene", SceneFadeSeconds);
}

void MainScene::TapSkipBattleButton() {
    ConfirmDialog::Show(GetWorld(), Text("DoSkip"), WhileAlive([](MainScene& screen) {
                            // The count is touched only inside the confirmed callback, so
                            // declining the first question costs nothing. With no count left a
                            // second question follows, and the skip then runs from its callback.
                            if (DataCenter::data->castle.UseAttackCount()) {
                                screen.RunSkipBattle();
                                return;
                            }
                            ConfirmDialog::Show(
                                screen.GetWorld(), screen.Text("NoAttackCountConfirm"),
                                screen.WhileAlive([](MainScene& again) { again.RunSkipBattle(); }),
                                GameSettings::UsePrayerIfNotNeedAttackCount);
                        }));
}

void MainScene::RunSkipBattle() {
    Castle& castle = DataCenter::data->castle;
    // Both are the current stage's, before the stage moves on.
    const int gold = castle.RewardRandomGold();
    // The castle pays a quarter of the rolled gold, in whole numbers: a roll of 103 pays 25, and
    // the alert below shows the same 25. Wood is paid in full.
    const int wood = castle.RewardRandomWood();
    castle.AddReward(1, gold / 4, wood, true);
    RenderSkipBattleButton();
    AlertDialog::Show(GetWorld(),
                      StringExtenstions::ReplaceArg(Text("Skiped"),
                                                    {Util::ConvertShowGold(gold / 4), std::to_string(wood)}));
}

void MainScene::TapMine() {
    const auto data = DataCenter::data;
    const auto mine = data != nullptr ? data->GetBuilding(Building::Kind::Mine) : nullptr;
    // A null data gives a null mine, so the first test also covers the later data reads. The gold
    // cap is tested before TakePoolValue, so a player at the cap leaves the pool as it was.
    if (mine == nullptr || mine->PoolValue() <= 0 || data->GetGold() >= GameSettings::MaxGold) {
        return;
    }
    const int gold = mine->TakePoolValue();
    data->AddGold(gold, false);
    GoldDialog::Show(GetWorld(), GoldDialog::Kind::Mine, gold);
}

void MainScene::TapTemple() {
    const auto data = DataCenter::data;
    const auto temple = data != nullptr ? data->GetBuilding(Building::Kind::Temple) : nullptr;
    // Unlike the mine, the temple has no cap test: a pool above zero is taken whatever the player
    // already holds.
    if (temple == nullptr || temple->PoolValue() <= 0) {
        return;
    }
    const int prayers = temple->TakePoolValue();
    data->AddPrayer(prayers);
    PrayerDialog::Show(GetWorld(), PrayerDialog::Kind::Temple, prayers);
}

// Wraps an action in a callback that tests the reference when it is called, not when it is made.
// The action receives the screen as an argument, so the lambdas passed in need not capture a raw
// this.
std::function<void()> MainScene::WhileAlive(std::function<void(MainScene&)> action) {
    return [self = engine::Ref<MainScene>(this), action = std::move(action)] {
        if (self) {
            action(*self);
        }
    };
}

void MainScene::TapChat() {
    ChatDialog::Show(GetWorld());
}
