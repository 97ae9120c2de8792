#include "battle/results/stage_failed_dialog.h"

#include "battle/results/one_shot_sound.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "presentation/ui/button_extensions.h"
#include "state/config/settings.h"
#include "state/hooks/game_hooks.h"
#include "state/models/game_data.h"
#include "state/startup/data_center.h"
#include "state/util/util.h"

namespace {

constexpr int PenaltyFreeStages = 10;

} // namespace

void StageFailedDialog::Show(engine::World& world, std::function<void()> next) {
    Dialog::Show<StageFailedDialog>(
        world, Path, false,
        [next = std::move(next)](StageFailedDialog& dialog) {
            dialog.callback = next;
            dialog.Render();
        },
        nullptr, true);
}

int StageFailedDialog::LoseAttacks(int attacks, bool productionMode) {
    if (!productionMode) {
        return 0;
    }
    if (attacks <= PenaltyFreeStages) {
        return -1;
    }
    return -2 - Util::Rand(attacks) / 5;
}

void StageFailedDialog::Awake() {
    Dialog::Awake();
    isCloseTapOutFrame = false;
    if (failedButton) {
        ButtonExtensions::OnClickWithNgDouble(*failedButton, *this, [this] { GetReward(); });
    }
}

void StageFailedDialog::Render() {
    battle::PlayOneShot(stageFailedMusicMaster).BindTo(OwnerLifetime()).Forget();
    const int attacks = DataCenter::data != nullptr ? DataCenter::data->castle.Attacks() : 0;
    loseAttacks = LoseAttacks(attacks, Settings::ProductionMode);
    if (attacksText) {
        attacksText->SetText(std::to_string(loseAttacks));
    }
    GameHooks::Call(GameHooks::Instance().showHelp, HelpBit::Death);
}

void StageFailedDialog::GetReward() {
    if (applied_ || DataCenter::data == nullptr) {
        return;
    }
    applied_ = true;
    DataCenter::data->castle.AddReward(loseAttacks, 0, 0, false);
    Close();
    if (callback) {
        callback();
    }
}
