#include "battle/results/stage_clear_dialog.h"

#include "battle/results/one_shot_sound.h"
#include "battle/scene/battle_scene_hooks.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "presentation/dialog/alert_dialog.h"
#include "presentation/ui/button_extensions.h"
#include "presentation/ui/ui.h"
#include "state/hooks/game_hooks.h"
#include "state/models/daily_event.h"
#include "state/models/game_data.h"
#include "state/startup/data_center.h"
#include "state/text/localize_master.h"
#include "state/util/string_extenstions.h"
#include "state/util/util.h"

namespace {

constexpr float BurstSize = 5;
constexpr float BurstSeconds = 5;
constexpr int AlertDelayFrames = 5;

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

void SetShown(const engine::Ref<engine::ui::Button>& button, bool shown) {
    if (button) {
        button->GetGameObject().SetActive(shown);
    }
}

} // namespace

void StageClearDialog::Show(engine::World& world, std::function<void()> next, int rankBattleLevel) {
    Dialog::Show<StageClearDialog>(
        world, Path, false,
        [next = std::move(next), rankBattleLevel](StageClearDialog& dialog) {
            dialog.callback = next;
            dialog.isRankBattleLevel = rankBattleLevel;
            dialog.Render();
        },
        nullptr, true);
}

std::string StageClearDialog::StageText(int rankBattleLevel, int rewardAttacks) {
    if (rankBattleLevel > 0 || rewardAttacks <= 0) {
        return "MAX";
    }
    return "+" + std::to_string(rewardAttacks);
}

void StageClearDialog::Awake() {
    Dialog::Awake();
    // A tap beside the frame would close the dialog without its reward or the way back.
    isCloseTapOutFrame = false;
    if (rewardButton) {
        ButtonExtensions::OnClickWithNgDouble(*rewardButton, *this, [this] { GetReward(); });
    }
    if (adRewardButton) {
        adRewardButton->GetGameObject().SetActive(false);
        ButtonExtensions::OnClickWithNgDouble(*adRewardButton, *this, [this] { TapAdRewardButton(); });
    }
}

void StageClearDialog::Render() {
    const std::shared_ptr<GameData> game = DataCenter::data;
    if (game == nullptr) {
        return;
    }
    const BattleSceneHooks& hooks = BattleSceneHooks::Instance();
    SetShown(adRewardButton, !DataCenter::IsTutorial() && hooks.videoIsLoaded && hooks.videoIsLoaded());
    battle::PlayOneShot(stageClearMusicMaster).BindTo(OwnerLifetime()).Forget();
    const Castle& castle = game->castle;
    SetText(attacksText, StageText(isRankBattleLevel, castle.RewardAttacks()));
    rewardGold =
        isRankBattleLevel > 0 ? Util::CreateRandonValue(isRankBattleLevel * 2000) : castle.RewardRandomGold();
    SetText(goldText, "+" + Util::ConvertShowGold(rewardGold) + "G");
    rewardWood = castle.RewardRandomWood();
    SetText(woodText, "+" + std::to_string(rewardWood));
    if (!burstParticleSystemPrefab.empty()) {
        UI::ShowParticle(GetGameObject(), burstParticleSystemPrefab, BurstSeconds, BurstSize);
    }
    const auto& showHelp = hooks.showHelp;
    if (showHelp && rewardButton) {
        showHelp(HelpBit::Reward, [this] {
            const auto& spotlight = BattleSceneHooks::Instance().spotlight;
            if (spotlight && rewardButton) {
                spotlight(rewardButton->GetGameObject(), [this] { GetReward(); });
            }
        });
    }
    if (isRankBattleLevel == 0 && castle.Attacks() == castle.MaxEnemyLevel()) {
        GameHooks::Call(GameHooks::Instance().showHelp, HelpBit::Ending);
    }
}

void StageClearDialog::GetReward() {
    const std::shared_ptr<GameData> game = DataCenter::data;
    if (isGotReward || game == nullptr) {
        return;
    }
    isGotReward = true;
    Castle& castle = game->castle;
    castle.AddReward(isRankBattleLevel > 0 ? 0 : castle.RewardAttacks(), rewardGold, rewardWood, false);
    battle::PlayOneShot(rewardGetMusicMaster).BindTo(OwnerLifetime()).Forget();
    if (castle.dailyEvents) {
        for (DailyEvent& event : *castle.dailyEvents) {
            event.Progress(*game);
        }
    }
    Close();
    if (callback) {
        callback();
    }
}

void StageClearDialog::TapAdRewardButton() {
    GameHooks::Call(GameHooks::Instance().showConfirm, LocalizeMaster::GetGlobal("System.ShowAdConfirm"),
                    [this] {
                        const auto& play = BattleSceneHooks::Instance().videoPlay;
                        if (!play) {
                            return;
                        }
                        SetShown(rewardButton, false);
                        play([alive = OwnerLifetime(), this](bool rewarded) {
                            if (alive.Alive()) {
                                OnVideo(rewarded);
                            }
                        });
                    });
}

void StageClearDialog::OnVideo(bool rewarded) {
    if (!rewarded) {
        // A video closed early pays nothing extra, and the normal reward stays to be taken.
        SetShown(rewardButton, true);
        return;
    }
    if (DataCenter::data != nullptr) {
        DataCenter::data->AddGold(2 * rewardGold, false);
    }
    StartRoutine([](StageClearDialog& dialog) -> engine::Routine {
        co_await engine::WaitFrames{AlertDelayFrames};
        SetShown(dialog.adRewardButton, false);
        const std::string message =
            StringExtenstions::ReplaceArg(LocalizeMaster::GetGlobal("System.ShowAdComplete"),
                                          {Util::ConvertShowGold(3 * dialog.rewardGold)});
        AlertDialog::Show(dialog.GetGameObject().GetWorld(), message, [&dialog] { dialog.GetReward(); });
    }(*this));
}
