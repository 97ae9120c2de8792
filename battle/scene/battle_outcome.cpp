/*
 * Decides when the battle is over and takes its scene down. CheckBattleStatus notices a fallen
 * castle, starts BattleEnd and, after a delay, announces the result through resultDue_; a
 * confirmed exit instead runs ExitGame, which ends in NextScene. The flags ending_, exiting_ and
 * left_ let the field clearing, the exit and the teardown each happen once, whichever of a
 * castle's fall and the exit comes first. left_ also keeps a delayed result from appearing after
 * the scene was left.
 */
#include "battle/scene/battle_outcome.h"

#include "battle/context/motion.h"
#include "battle/scene/battle_scene.h"
#include "battle/units/castle_core_animation.h"
#include "battle/units/monster_core_animation.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/world.h"
#include "presentation/dialog/confirm_dialog.h"
#include "presentation/fade/fade_manager.h"
#include "presentation/ui/button_extensions.h"
#include "state/config/settings.h"
#include "state/masters/castle_master.h"
#include "state/masters/monster_master.h"
#include "state/models/game_data.h"
#include "state/models/monster.h"
#include "state/services/services.h"
#include "state/startup/data_center.h"
#include "state/text/localize_master.h"
#include "state/util/util.h"

#include <algorithm>
#include <vector>

namespace battle {

namespace {

constexpr int VideoRequestChance = 35;
// From the battle's end until its field is cleared: the result's delay and a second more.
constexpr float EndTime = BattleScene::ShowResultTime + 1;

// Returns a separate list, so callers can destroy units while walking it without disturbing the
// area's children. Units already being destroyed are left out.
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

// A win may bring a rewarded video for the victory dialog.
void MaybeRequestVideo() {
    services::VideoPort& video = services::Services::Video();
    if (Util::RandSuccess(VideoRequestChance) && video.CanRequest()) {
        video.Request();
    }
}

} // namespace

void BattleOutcome::BindExitButton() {
    if (scene_.exitButton) {
        scene_.exitButton->GetGameObject().SetActive(!DataCenter::IsTutorial());
        ButtonExtensions::OnClickWithNgDouble(*scene_.exitButton, scene_, [this] { TapExitButton(); });
    }
}

void BattleOutcome::CheckBattleStatus() {
    // No decision before both castles stand on the field; a castle gone counts as fallen.
    if (!scene_.CastlesSet()) {
        return;
    }
    const bool playerAlive = scene_.playerCastle && scene_.playerCastle->IsAlive();
    const bool enemyAlive = scene_.enemyCastle && scene_.enemyCastle->IsAlive();
    if (playerAlive && enemyAlive) {
        return;
    }
    if (playerAlive) {
        MaybeRequestVideo();
    }
    // Only the player's castle decides: if both have fallen by the same check, the battle is lost.
    result_ = playerAlive ? Result::Win : Result::Lose;
    BattleEnd().BindTo(scene_.OwnerLifetime()).Forget();
    // The outcome and the flag are parameters because captures would not outlive the temporary
    // lambda, while the routine runs on after the delay.
    scene_.StartRoutine([](BattleOutcome& outcome, bool win) -> engine::Routine {
        co_await WaitFor(BattleScene::ShowResultTime);
        // Read after the wait, since the player may have confirmed the exit during the delay.
        if (outcome.left_) {
            co_return;
        }
        if (win) {
            outcome.ShowWinResult();
        } else {
            outcome.ShowLoseResult();
        }
    }(*this, playerAlive));
}

engine::Task<> BattleOutcome::BattleEnd() {
    // A second call returns at once instead of waiting for the first, which is why ExitGame has a
    // wait of its own.
    if (ending_) {
        co_return;
    }
    ending_ = true;
    if (scene_.Context() != nullptr) {
        scene_.Context()->EndBattle();
    }
    // An ended battle has nothing left to leave: a result dialog or the exit under way leads back.
    HideExitButton();
    for (MonsterCoreAnimation* unit : UnitsUnder(scene_.monsterArea.Get())) {
        // Only units whose goal still stands get their leaving animation here. The others stay as
        // they are until the field is cleared below.
        if (unit->goalObject && unit->goalObject->IsAlive()) {
            unit->DestroyAnimation().BindTo(unit->OwnerLifetime()).Forget();
        }
    }
    co_await scene_.StartRoutine(WaitFor(EndTime));
    // Collected afresh, because units from the first list may have been destroyed during the wait
    // and their pointers would dangle.
    for (MonsterCoreAnimation* unit : UnitsUnder(scene_.monsterArea.Get())) {
        unit->DestroyMonster();
    }
}

void BattleOutcome::ShowWinResult() {
    const std::shared_ptr<GameData> game = DataCenter::data;
    const std::optional<Opponent>& opponent = BattleScene::OtherRank;
    // Only an opponent with a userId is recorded. A repeated win adds no second entry and saves
    // nothing, but ForgetWinOverPlayer is still called.
    if (opponent && !opponent->userId.empty() && game != nullptr) {
        if (!game->rankBattleWinList) {
            game->rankBattleWinList.emplace();
        }
        auto& list = *game->rankBattleWinList;
        if (std::find(list.begin(), list.end(), opponent->userId) == list.end()) {
            list.push_back(opponent->userId);
            game->Save();
        }
        services::Services::Ranking().ForgetWinOverPlayer(opponent->userId);
    }
    // Announced last, so whoever reacts to the result finds the win already in the list.
    resultDue_.OnNext(Result::Win);
}

void BattleOutcome::ShowLoseResult() {
    resultDue_.OnNext(Result::Lose);
}

void BattleOutcome::TapExitButton() {
    ConfirmDialog::Show(scene_.GetWorld(), LocalizeMaster::GetGlobal("System.ExitConfirm"), [this] {
        HideExitButton();
        ExitGame().BindTo(scene_.OwnerLifetime()).Forget();
    });
}

void BattleOutcome::HideExitButton() {
    if (scene_.exitButton) {
        scene_.exitButton->GetGameObject().SetActive(false);
    }
}

engine::Task<> BattleOutcome::ExitGame() {
    if (exiting_) {
        co_return;
    }
    exiting_ = true;
    // Confirmed while the end already runs (from a castle's fall), the exit still takes its 4 s.
    if (!ending_) {
        co_await BattleEnd();
    } else {
        co_await scene_.StartRoutine(WaitFor(EndTime));
    }
    NextScene();
}

// Reached from a confirmed exit and from a failed setup; the first call does the whole teardown
// and later ones return.
void BattleOutcome::NextScene() {
    if (left_) {
        return;
    }
    left_ = true;
    if (scene_.Context() != nullptr) {
        scene_.Context()->EndBattle();
    }
    if (FadeManager* fader = FadeManager::Instance()) {
        fader->LoadScene(BattleScene::MainSceneName, BattleScene::SceneFadeTime);
    }
    if (scene_.mapArea) {
        // Walks a copy of the children, so destroying a map cannot upset the iteration.
        for (engine::GameObject* map : std::vector<engine::GameObject*>(scene_.mapArea->Children())) {
            scene_.GetWorld().Destroy(*map);
        }
    }
    // Both castles were found among the children of the map just destroyed, so the references are
    // dropped with it.
    scene_.playerCastle = nullptr;
    scene_.enemyCastle = nullptr;
    if (scene_.enemyCastleMaster != nullptr) {
        scene_.enemyCastleMaster->DestroyMapData();
    }
    // Runs while rankMonsters is still filled, because the opponent's monsters have weapons and
    // battle data to release as well.
    for (const auto* list : {&scene_.monsterCards, &scene_.rankMonsters}) {
        for (const auto& monster : *list) {
            monster->ReleaseWeapon();
            if (monster->Master() != nullptr) {
                monster->Master()->DestroyBattleData();
            }
        }
    }
    // The opponent's monsters are the battle's own: their masters go with them.
    for (const auto& monster : scene_.rankMonsters) {
        monster->DestroyAddressableAssets();
    }
    scene_.rankMonsters.clear();
    scene_.nextRankMonster.reset();
    scene_.neededRankMonsters.clear();
    // The opponent is static and outlasts the scene: left set, it would turn the next battle into
    // one against the same opponent.
    BattleScene::OtherRank.reset();
}

} // namespace battle
