/*
 * Opens the reward dialog and fills it with the monster's card, the number received, a sound and a
 * burst of particles. Show hands the data to a setup callback, which calls Render on the new
 * dialog.
 */
#include "screens/main/reward_monster_dialog.h"

#include "battle/context/one_shot_sound.h"
#include "engine/templates/component_registry.h"
#include "presentation/dialog/dialog_fields.h"
#include "presentation/ui/ui.h"
#include "state/models/monster.h"

void RewardMonsterDialog::Show(engine::World& world, std::shared_ptr<Monster> monster, int rewardCount) {
    // The callback owns a share of the monster, so the monster lives at least as long as the
    // callback does. A null monster skips Render as a whole: no card, count, sound or burst.
    Dialog::Show<RewardMonsterDialog>(
        world, Path, false, [monster = std::move(monster), rewardCount](RewardMonsterDialog& dialog) {
            if (monster != nullptr) {
                dialog.Render(*monster, rewardCount);
            }
        });
}

void RewardMonsterDialog::Render(const Monster& monster, int rewardCount) {
    // Nothing waits for the sound, so it is bound to the dialog's lifetime before being let go.
    battle::PlayOneShot(rewardMusicMaster).BindTo(OwnerLifetime()).Forget();
    if (ShowMonsterCard* card = showMonsterCard.Get()) {
        card->Render(monster, 0);
    }
    if (engine::ui::Text* text = rewardText.Get()) {
        text->SetText("+" + std::to_string(rewardCount));
    }
    // An empty prefab name means no burst; the rest of the dialog is still drawn.
    if (!burstParticleSystemPrefab.empty()) {
        UI::ShowParticle(GetGameObject(), burstParticleSystemPrefab, BurstSeconds);
    }
}

namespace {

void RegisterRewardMonsterDialogComponents(engine::templates::ComponentRegistry& registry) {
    registry.Register<RewardMonsterDialog>(
        "RewardMonsterDialog", [](engine::templates::FieldTable<RewardMonsterDialog>& table) {
            DialogFields(table)
                .Reference("rewardText", &RewardMonsterDialog::rewardText)
                .Reference("showMonsterCard", &RewardMonsterDialog::showMonsterCard)
                .Document("rewardMusicMaster", &RewardMonsterDialog::rewardMusicMaster)
                .Document("burstParticleSystemPrefab", &RewardMonsterDialog::burstParticleSystemPrefab);
        });
}

} // namespace

const DialogRegistration RewardMonsterDialog::Registration{
    "RewardMonsterDialog", DialogRegistration::Source::Address, Path, &RegisterRewardMonsterDialogComponents};
