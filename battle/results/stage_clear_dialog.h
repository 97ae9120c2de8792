#pragma once

#include "engine/task.h"
#include "presentation/dialog/dialog.h"
#include "presentation/dialog/dialog_registration.h"
#include "state/rules/battle_reward.h"

#include <functional>
#include <string>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

// The victory dialog: shows the stage advance, the gold and the wood drawn once, and pays them on
// the reward button; a rewarded video first adds twice the gold. It never closes on a tap beside
// the frame, so the reward and the way back are never lost.
class StageClearDialog final : public Dialog {
public:
    static constexpr const char* Path = "Battle/StageClearDialog";
    static const DialogRegistration Registration;

    std::string stageClearMusicMaster;
    std::string rewardGetMusicMaster;
    engine::Ref<engine::ui::Text> attacksText;
    engine::Ref<engine::ui::Text> goldText;
    engine::Ref<engine::ui::Text> woodText;
    engine::Ref<engine::ui::Button> rewardButton;
    engine::Ref<engine::ui::Button> adRewardButton;
    std::string burstParticleSystemPrefab;
    std::function<void()> callback;
    int rewardGold = 0;
    int rewardWood = 0;
    int isRankBattleLevel = 0;
    bool isGotReward = false;

    // Opens silently; one frame later the dialog takes the continuation and the opponent's castle
    // level (0 in a stage battle) and is filled.
    static void Show(engine::World& world, std::function<void()> next, int rankBattleLevel);

    void Render();
    void GetReward();
    void TapAdRewardButton();
    // The stage text of the stage advance: "+1", or "MAX" when it is none (the last stage, a
    // ranking battle).
    static std::string StageText(int rewardAttacks);

protected:
    float BackgroundAlpha() override { return 0.9f; }
    void Awake() override;

private:
    BattleReward::Win Reward() const;
    // Plays the loaded video and answers what it paid.
    engine::Task<> WatchVideo();
    void OnVideo(bool rewarded);

    int rewardAttacks_ = 0;
};
