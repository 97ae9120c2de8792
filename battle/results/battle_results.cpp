/*
 * Subscribes to the result of the BattleScene on the same object and opens the matching dialog;
 * without such a scene it does nothing.
 */
#include "battle/results/battle_results.h"

#include "battle/results/stage_clear_dialog.h"
#include "battle/results/stage_failed_dialog.h"
#include "battle/scene/battle_scene.h"
#include "engine/game_object.h"

void BattleResults::Start() {
    scene_ = GetGameObject().GetComponent<BattleScene>();
    if (!scene_) {
        return;
    }
    scene_->ResultDue().Subscribe(OwnerLifetime(), [this](const BattleScene::Result& result) {
        // Captures the reference itself, not this, and checks it again because the dialog ends
        // later than this call.
        const auto next = [scene = scene_] {
            if (scene) {
                scene->NextScene();
            }
        };
        if (result == BattleScene::Result::Win) {
            const std::optional<battle::Opponent>& opponent = BattleScene::OtherRank;
            StageClearDialog::Show(GetWorld(), next, opponent ? opponent->castleLevel : 0);
        } else {
            StageFailedDialog::Show(GetWorld(), next);
        }
    });
}
