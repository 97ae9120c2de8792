/*
 * Runs the victory dialog from its opening to the payment of the win. Show stores the continuation
 * and the ranking level, then Render draws the amounts and fills the texts. The reward button, the
 * help spotlight and the alert after a paid video all end in GetReward, where isGotReward lets
 * only the first call pay, close and continue. The video path hides the reward button first and
 * gives it back if the video pays nothing.
 */
#include "battle/results/stage_clear_dialog.h"

#include "battle/context/one_shot_sound.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "presentation/dialog/alert_dialog.h"
#include "presentation/dialog/confirm_dialog.h"
#include "presentation/dialog/dialog_fields.h"
#include "presentation/fade/partial_fade.h"
#include "presentation/help/help.h"
#include "presentation/ui/button_extensions.h"
#include "presentation/ui/ui.h"
#include "state/config/settings.h"
#include "state/models/game_data.h"
#include "state/services/services.h"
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

// The two fields are set before Render because Render rolls the win with isRankBattleLevel. The
// lambda isn't mutable, so next is copied into callback, not moved.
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

// 1 gives "+1" and 3 gives "+3"; 0 and negative counts give "MAX".
std::string StageClearDialog::StageText(int rewardAttacks) {
    return rewardAttacks > 0 ? "+" + std::to_string(rewardAttacks) : "MAX";
}

void StageClearDialog::Awake() {
    Dialog::Awake();
    // A tap beside the frame would close the dialog without its reward or the way back.
    isCloseTapOutFrame = false;
    if (rewardButton) {
        ButtonExtensions::OnClickWithNgDouble(*rewardButton, *this, [this] { GetReward(); });
    }
    if (adRewardButton) {
        // Hidden until Render decides, because the dialog exists before it is filled.
        adRewardButton->GetGameObject().SetActive(false);
        ButtonExtensions::OnClickWithNgDouble(*adRewardButton, *this, [this] { TapAdRewardButton(); });
    }
}

void StageClearDialog::Render() {
    // Holding a shared_ptr copy keeps the castle reference below valid for the whole method, even
    // if DataCenter::data is replaced meanwhile.
    const std::shared_ptr<GameData> game = DataCenter::data;
    if (game == nullptr) {
        return;
    }
    // Decided once per Render: a video that finishes loading later doesn't bring the button up.
    SetShown(adRewardButton, !DataCenter::IsTutorial() && services::Services::Video().IsLoaded());
    battle::PlayOneShot(stageClearMusicMaster).BindTo(OwnerLifetime()).Forget();
    const Castle& castle = game->castle;
    // The amounts are stored so that the payment uses the same numbers as the texts; a second
    // Render would roll new ones.
    const BattleReward::Win win = BattleReward::RollWin(castle, isRankBattleLevel);
    rewardAttacks_ = win.attacks;
    rewardGold = win.gold;
    rewardWood = win.wood;
    SetText(attacksText, StageText(win.attacks));
    SetText(goldText, "+" + Util::ConvertShowGold(rewardGold) + "G");
    SetText(woodText, "+" + std::to_string(rewardWood));
    if (!burstParticleSystemPrefab.empty()) {
        UI::ShowParticle(GetGameObject(), burstParticleSystemPrefab, BurstSeconds, BurstSize);
    }
    engine::World& world = GetWorld();
    if (rewardButton) {
        // The first reward's help ends on the reward button in the spotlight: its tap takes it.
        Help::Show(world, HelpBit::Reward, [this] {
            if (rewardButton) {
                PartialFade::Show(rewardButton->GetGameObject(), [this] { GetReward(); });
            }
        });
    }
    if (BattleReward::IsLastStageWon(castle, isRankBattleLevel)) {
        Help::Show(world, HelpBit::Ending);
    }
}

BattleReward::Win StageClearDialog::Reward() const {
    return {rewardAttacks_, rewardGold, rewardWood};
}

// Without game data it returns before the flag is set, so a later tap can still pay.
void StageClearDialog::GetReward() {
    const std::shared_ptr<GameData> game = DataCenter::data;
    if (isGotReward || game == nullptr) {
        return;
    }
    // Set before paying and closing, so a further call from another path finds it and returns.
    isGotReward = true;
    BattleReward::TakeWin(*game, Reward());
    battle::PlayOneShot(rewardGetMusicMaster).BindTo(OwnerLifetime()).Forget();
    Close();
    if (callback) {
        callback();
    }
}

void StageClearDialog::TapAdRewardButton() {
    ConfirmDialog::Show(GetWorld(), LocalizeMaster::GetGlobal("System.ShowAdConfirm"),
                        [this] { WatchVideo().BindTo(OwnerLifetime()).Forget(); });
}

engine::Task<> StageClearDialog::WatchVideo() {
    services::VideoPort& video = services::Services::Video();
    // A video gone meanwhile plays nothing, and the reward button stays.
    if (!video.IsLoaded()) {
        co_return;
    }
    // Hidden before the wait, so the plain reward can't be taken by its button while the video
    // plays.
    SetShown(rewardButton, false);
    OnVideo(co_await video.Play() == services::VideoPort::VideoAction::Reward);
}

void StageClearDialog::OnVideo(bool rewarded) {
    if (!rewarded) {
        // A video closed early pays nothing extra, and the normal reward stays to be taken.
        SetShown(rewardButton, true);
        return;
    }
    // The video's part is paid at once; the normal win follows through GetReward when the alert
    // ends.
    if (DataCenter::data != nullptr) {
        BattleReward::TakeVideo(*DataCenter::data, Reward());
    }
    // The dialog is a parameter, not a capture: the closure is a temporary that is gone after this
    // statement, while the coroutine frame keeps its parameters across the wait.
    StartRoutine([](StageClearDialog& dialog) -> engine::Routine {
        co_await engine::WaitFrames{AlertDelayFrames};
        // The reward button is hidden already, so from here the alert's end leads to GetReward.
        SetShown(dialog.adRewardButton, false);
        const std::string message = StringExtenstions::ReplaceArg(
            LocalizeMaster::GetGlobal("System.ShowAdComplete"),
            {Util::ConvertShowGold(BattleReward::GoldWithVideo(dialog.Reward()))});
        AlertDialog::Show(dialog.GetWorld(), message, [&dialog] { dialog.GetReward(); });
    }(*this));
}

namespace {

void RegisterStageClearDialogComponents(engine::templates::ComponentRegistry& registry) {
    registry.Register<StageClearDialog>(
        "StageClearDialog", [](engine::templates::FieldTable<StageClearDialog>& table) {
            DialogFields(table)
                .Document("stageClearMusicMaster", &StageClearDialog::stageClearMusicMaster)
                .Document("rewardGetMusicMaster", &StageClearDialog::rewardGetMusicMaster)
                .Reference("attacksText", &StageClearDialog::attacksText)
                .Reference("goldText", &StageClearDialog::goldText)
                .Reference("woodText", &StageClearDialog::woodText)
                .Reference("rewardButton", &StageClearDialog::rewardButton)
                .Reference("adRewardButton", &StageClearDialog::adRewardButton)
                .Document("burstParticleSystemPrefab", &StageClearDialog::burstParticleSystemPrefab);
        });
}

} // namespace

// Path is shared with Show, so the registered dialog and the opened one can't drift apart.
const DialogRegistration StageClearDialog::Registration{
    "StageClearDialog", DialogRegistration::Source::Address, Path, &RegisterStageClearDialogComponents};
