/*
 * Runs the defeat dialog: Show stores the continuation, Render draws the penalty and shows it, and
 * the button's GetReward applies that same number, closes and continues. The draw is kept in
 * loseAttacks between the two steps, and applied_ stops it from being applied twice.
 */
#include "battle/results/stage_failed_dialog.h"

#include "battle/context/one_shot_sound.h"
#include "engine/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "presentation/dialog/dialog_fields.h"
#include "presentation/help/help.h"
#include "presentation/ui/button_extensions.h"
#include "state/config/settings.h"
#include "state/models/game_data.h"
#include "state/rules/battle_reward.h"
#include "state/startup/data_center.h"

void StageFailedDialog::Show(engine::World& world, std::function<void()> next) {
    Dialog::Show<StageFailedDialog>(
        world, Path, false,
        [next = std::move(next)](StageFailedDialog& dialog) {
            dialog.callback = next;
            dialog.Render();
        },
        nullptr, true);
}

void StageFailedDialog::Awake() {
    Dialog::Awake();
    // A tap beside the frame would otherwise close the dialog without the penalty or the
    // continuation.
    isCloseTapOutFrame = false;
    if (failedButton) {
        ButtonExtensions::OnClickWithNgDouble(*failedButton, *this, [this] { GetReward(); });
    }
}

void StageFailedDialog::Render() {
    battle::PlayOneShot(stageFailedMusicMaster).BindTo(OwnerLifetime()).Forget();
    // Without game data the roll works from 0, so the dialog can still be filled.
    const int attacks = DataCenter::data != nullptr ? DataCenter::data->castle.Attacks() : 0;
    loseAttacks = BattleReward::RollLoss(attacks, Settings::ProductionMode);
    if (attacksText) {
        attacksText->SetText(std::to_string(loseAttacks));
    }
    Help::Show(GetWorld(), HelpBit::Death);
}

// Missing data returns before applied_ is set, so a later tap can still go through.
void StageFailedDialog::GetReward() {
    if (applied_ || DataCenter::data == nullptr) {
        return;
    }
    // Set first, so that a call arriving during the closing or the callback can't apply the loss
    // again.
    applied_ = true;
    BattleReward::TakeLoss(*DataCenter::data, loseAttacks);
    Close();
    if (callback) {
        callback();
    }
}

namespace {

void RegisterStageFailedDialogComponents(engine::templates::ComponentRegistry& registry) {
    registry.Register<StageFailedDialog>(
        "StageFailedDialog", [](engine::templates::FieldTable<StageFailedDialog>& table) {
            DialogFields(table)
                .Document("stageFailedMusicMaster", &StageFailedDialog::stageFailedMusicMaster)
                .Reference("failedButton", &StageFailedDialog::failedButton)
                .Reference("attacksText", &StageFailedDialog::attacksText);
        });
}

} // namespace

const DialogRegistration StageFailedDialog::Registration{
    "StageFailedDialog", DialogRegistration::Source::Address, Path, &RegisterStageFailedDialogComponents};
