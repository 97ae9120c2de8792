/*
 * Announces a castle level with sound, text, growing wings and an optional particle burst. Show
 * reads the level at once and passes it to Render when the dialog is filled, so Render needs
 * nothing from the castle. The wing animations and the sound run on after Render returns.
 */
#include "screens/main/level_up_dialog.h"

#include "battle/context/one_shot_sound.h"
#include "engine/game_object.h"
#include "engine/templates/component_registry.h"
#include "presentation/dialog/dialog_fields.h"
#include "presentation/ui/ui.h"
#include "state/models/castle.h"

void LevelUpDialog::Show(engine::World& world, const Castle& castle) {
    // The level of this level-up, whatever the castle becomes before the dialog is filled.
    Dialog::Show<LevelUpDialog>(
        world, Path, false, [level = castle.Level()](LevelUpDialog& dialog) { dialog.Render(level); },
        nullptr, true);
}

void LevelUpDialog::Render(int level) {
    // Nobody waits for the sound; binding it to the dialog's lifetime ends the task when the
    // dialog goes.
    battle::PlayOneShot(levelUpMusicMaster).BindTo(OwnerLifetime()).Forget();
    if (engine::ui::Text* text = levelText.Get()) {
        text->SetText(std::to_string(level));
    }
    for (const engine::Ref<engine::GameObject>& wing : {leftWing, rightWing}) {
        if (engine::GameObject* shown = wing.Get()) {
            const engine::Vector3 scale = shown->GetTransform().localScale;
            // Only x starts at 0, and it ends at the scale the wing has now. A wing mirrored with
            // an x of -1 thus grows from 0 to -1 and stays mirrored. Render must therefore find
            // the wings at full size: called during the growth, it would take the partial width as
            // the final one.
            StartRoutine(UI::ScaleAnimation(wing, {0, scale.y, scale.z}, scale, WingSeconds));
        }
    }
    // The burst is optional: an empty address means none is shown.
    if (!burstParticleSystemPrefab.empty()) {
        UI::ShowParticle(GetGameObject(), burstParticleSystemPrefab, BurstSeconds);
    }
}

namespace {

void RegisterLevelUpDialogComponents(engine::templates::ComponentRegistry& registry) {
    registry.Register<LevelUpDialog>(
        "LevelUpDialog", [](engine::templates::FieldTable<LevelUpDialog>& table) {
            // DialogFields adds the fields shared by dialogs and returns the table, so the
            // dialog's own fields chain on to it. Document is used for the members that hold an
            // address as a string, Reference for those that point to an object in the template.
            DialogFields(table)
                .Document("levelUpMusicMaster", &LevelUpDialog::levelUpMusicMaster)
                .Reference("levelText", &LevelUpDialog::levelText)
                .Reference("leftWing", &LevelUpDialog::leftWing)
                .Reference("rightWing", &LevelUpDialog::rightWing)
                .Document("burstParticleSystemPrefab", &LevelUpDialog::burstParticleSystemPrefab);
        });
}

} // namespace

const DialogRegistration LevelUpDialog::Registration{"LevelUpDialog", DialogRegistration::Source::Address,
                                                     Path, &RegisterLevelUpDialogComponents};
