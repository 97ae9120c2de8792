/*
 * Decides the battle, plays its end and leads back to the main screen. The end check turns the
 * state of the castles into a result, then starts BattleEnd and the wait for the dialog side by
 * side; the exit button also goes through BattleEnd but shows no result. Flags keep these paths
 * apart: ending_ lets the end run once, ended_ tells that it has finished, exiting_ drops a second
 * exit, and left_ holds back a dialog once the scene was left. The paths meet in NextScene, which
 * releases what the battle loaded.
 */
#include "battle/objects/motion.h"
#include "battle/results/stage_clear_dialog.h"
#include "battle/results/stage_failed_dialog.h"
#include "battle/scene/battle_clock.h"
#include "battle/scene/battle_scene.h"
#include "battle/scene/battle_scene_hooks.h"
#include "battle/units/castle_core_animation.h"
#include "battle/units/monster_core_animation.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "presentation/fade/fade_manager.h"
#include "state/config/game_settings.h"
#include "state/config/settings.h"
#include "state/hooks/game_hooks.h"
#include "state/masters/castle_master.h"
#include "state/masters/monster_master.h"
#include "state/models/battle_data.h"
#include "state/models/game_data.h"
#include "state/models/monster.h"
#include "state/startup/data_center.h"
#include "state/text/localize_master.h"
#include "state/util/util.h"

#include <algorithm>

namespace {

constexpr int VideoRequestChance = 35;

// Gathers the units into a list of their own, so a caller can destroy them without disturbing the
// child list being walked. Units already being destroyed are left out.
std::vector<MonsterCoreAnimation*> UnitsUnder(engine::GameObject* area) {
    std::vector<MonsterCoreAnimation*> units;
    if (area != nullptr) {
        for (engine::GameObject* child : area->Children()) {
            if (auto* unit = child->GetComponent<MonsterCoreAnimation>();
                unit != nullptr && !child->Destroying()) {
                units.push_back(unit);
            }
        }
    }
    return units;
}

} // namespace

void BattleScene::UpdateLimitTime() {
    if (context_ == nullptr || context_->Data() == nullptr) {
        return;
    }
    const bool tutorial = DataCenter::IsTutorial();
    if (!tutorial) {
        elapsedTime += GetGameObject().GetWorld().DeltaTime();
        if (limitTimeText && !limitTimeText->GetGameObject().ActiveSelf()) {
            limitTimeText->GetGameObject().SetActive(true);
        }
    }
    const battle::ClockFace face = battle::BattleClock::Face(elapsedTime, tutorial);
    if (limitTimeText) {
        limitTimeText->SetText(face.text);
        // Nothing here sets the colour back, so the text keeps it once the double phase has shown.
        if (face.doublePhase) {
            limitTimeText->color = GameSettings::NGColor();
        }
    }
    // The blow equals the castle's remaining hp, so the loss is decided by the normal end check;
    // the IsAlive test keeps a fallen castle from being struck again on later frames.
    if (face.timeOut && playerCastle && playerCastle->IsAlive()) {
        playerCastle->Damaged(playerCastle->hp);
    }
}

void BattleScene::CheckBattleStatus() {
    // No decision before both castles stand on the field; a castle gone counts as fallen.
    if (!castlesSet_) {
        return;
    }
    const bool playerAlive = playerCastle && playerCastle->IsAlive();
    const bool enemyAlive = enemyCastle && enemyCastle->IsAlive();
    if (playerAlive && enemyAlive) {
        return;
    }
    const auto& hooks = BattleSceneHooks::Instance();
    // The chance is drawn only on a win, and only then is the hook asked whether a video can be
    // requested. Either hook may be unset.
    if (playerAlive && Util::RandSuccess(VideoRequestChance) && hooks.videoCanRequest &&
        hooks.videoCanRequest() && hooks.videoRequest) {
        hooks.videoRequest();
    }
    // Only the player's castle counts here: if both castles fell between two checks, the result is
    // Lose.
    result_ = playerAlive ? Result::Win : Result::Lose;
    BattleEnd().BindTo(OwnerLifetime()).Forget();
    // The scene and the outcome are passed as parameters because a coroutine keeps its parameters
    // in its frame, while the captures of this temporary lambda would be gone after the first
    // wait.
    StartRoutine([](BattleScene& scene, bool win) -> engine::Routine {
        co_await battle::WaitFor(ShowResultTime);
        // The player may have left through the exit button during the 3 s wait.
        if (scene.left_) {
            co_return;
        }
        if (win) {
            scene.ShowWinResult();
        } else {
            const auto& show = BattleSceneHooks::Instance().showStageFailed;
            auto next = [&scene] { scene.NextScene(); };
            if (show) {
                show(next);
            } else {
                StageFailedDialog::Show(scene.GetGameObject().GetWorld(), next);
            }
        }
    }(*this, playerAlive));
}

engine::Task<> BattleScene::BattleEnd() {
    // A second caller returns at once without waiting for the fall, so whoever needs the finished
    // end must watch ended_, as ExitGame does.
    if (ending_) {
        co_return;
    }
    ending_ = true;
    if (context_ != nullptr) {
        context_->EndBattle();
    }
    for (MonsterCoreAnimation* unit : UnitsUnder(monsterArea.Get())) {
        // A unit whose goal still stands belongs to the side that has not won. After an exit with
        // both castles standing, this can hold for both sides.
        if (unit->goalObject && unit->goalObject->IsAlive()) {
            unit->DestroyAnimation().BindTo(unit->OwnerLifetime()).Forget();
        }
    }
    // 3 + 1 gives 4 s, one second after the result is due. The units are gathered again
    // afterwards, since some may be gone by then.
    co_await StartRoutine(battle::WaitFor(ShowResultTime + 1));
    for (MonsterCoreAnimation* unit : UnitsUnder(monsterArea.Get())) {
        unit->DestroyMonster();
    }
    ended_ = true;
}

void BattleScene::ShowWinResult() {
    const std::shared_ptr<GameData> game = DataCenter::data;
    if (OtherRank && !OtherRank->userId.empty() && game != nullptr) {
        if (!game->rankBattleWinList) {
            game->rankBattleWinList.emplace();
        }
        auto& list = *game->rankBattleWinList;
        // An opponent beaten before is neither listed twice nor saved again.
        if (std::find(list.begin(), list.end(), OtherRank->userId) == list.end()) {
            list.push_back(OtherRank->userId);
            game->Save();
        }
    }
    const auto& show = BattleSceneHooks::Instance().showStageClear;
    // The level is read now because NextScene clears OtherRank; a stage battle passes 0.
    const int rankLevel = OtherRank ? OtherRank->castleLevel : 0;
    if (show) {
        show([this] { NextScene(); }, rankLevel);
    } else {
        StageClearDialog::Show(
            GetGameObject().GetWorld(), [this] { NextScene(); }, rankLevel);
    }
}

void BattleScene::TapExitButton() {
    GameHooks::Call(GameHooks::Instance().showConfirm, LocalizeMaster::GetGlobal("System.ExitConfirm"),
                    [this] {
                        // The button goes only once the player has confirmed, so declining leaves
                        // it in place.
                        if (exitButton) {
                            exitButton->GetGameObject().SetActive(false);
                        }
                        ExitGame().BindTo(OwnerLifetime()).Forget();
                    });
}

engine::Task<> BattleScene::ExitGame() {
    if (exiting_) {
        co_return;
    }
    exiting_ = true;
    // If the end has not begun, the exit runs it and waits its 4 s; if the end check began it, the
    // loop below waits for the rest.
    if (!ending_) {
        co_await BattleEnd();
    } else {
        while (!ended_) {
            co_await StartRoutine(battle::WaitFor(0));
        }
    }
    NextScene();
}

void BattleScene::NextScene() {
    // The exit and the result dialog may both lead here: the way out runs once.
    if (left_) {
        return;
    }
    // Set before the scene change, so a call that comes back here from the loader returns at once.
    left_ = true;
    if (context_ != nullptr) {
        context_->EndBattle();
    }
    const auto& load = BattleSceneHooks::Instance().loadScene;
    if (load) {
        load(MainSceneName, SceneFadeTime);
    } else if (FadeManager* fader = FadeManager::Instance()) {
        fader->LoadScene(MainSceneName, SceneFadeTime);
    }
    if (mapArea) {
        // The children are copied first, since destroying a map may change the list being walked.
        for (engine::GameObject* map : std::vector<engine::GameObject*>(mapArea->Children())) {
            GetGameObject().GetWorld().Destroy(*map);
        }
    }
    // The castles are children of the map destroyed above, so these references must not be used
    // further.
    playerCastle = nullptr;
    enemyCastle = nullptr;
    if (enemyCastleMaster != nullptr) {
        enemyCastleMaster->DestroyMapData();
    }
    for (const auto* list : {&monsterCards, &rankMonsters}) {
        for (const auto& monster : *list) {
            monster->ReleaseWeapon();
            if (monster->Master() != nullptr) {
                monster->Master()->DestroyBattleData();
            }
        }
    }
    // The opponent's monsters are the battle's own: their masters go with them.
    for (const auto& monster : rankMonsters) {
        monster->DestroyAddressableAssets();
    }
    rankMonsters.clear();
    nextRankMonster.reset();
    neededRankMonsters.clear();
    // Without this the next battle would still count as a ranking battle.
    OtherRank.reset();
}
