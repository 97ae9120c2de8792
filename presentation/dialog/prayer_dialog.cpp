/*
 * Opens the notice for a received amount. Show plays the sound and hands a setup step to
 * ShowFromResources; that step calls Render, which turns the kind into text and passes it with the
 * amount to the base's RenderAmount. AmountText supplies this dialog's own text object to the base
 * class.
 */
#include "presentation/dialog/prayer_dialog.h"

#include "engine/templates/component_registry.h"
#include "engine/ui/text.h"
#include "presentation/dialog/dialog_fields.h"
#include "state/startup/player_status.h"

// A value that no enumerator has, such as 2, falls out of the switch and gives an empty string.
std::string_view ToString(PrayerDialog::Kind kind) {
    switch (kind) {
    case PrayerDialog::Kind::AD:
        return "AD";
    case PrayerDialog::Kind::Temple:
        return "Temple";
    case PrayerDialog::Kind::Review:
        return "Review";
    case PrayerDialog::Kind::LoingBonus:
        return "LoingBonus";
    case PrayerDialog::Kind::WaitUpdateBonus:
        return "WaitUpdateBonus";
    }
    return "";
}

void PrayerDialog::Show(engine::World& world, Kind kind, int prayer) {
    // Plays ahead of the opening, so it is heard even when no new notice opens.
    PlayerStatus::PlaySEToReward();
    ShowFromResources<PrayerDialog>(world, Path, false, [kind, prayer](PrayerDialog& dialog) {
        dialog.isCloseTapOutFrame = false;
        dialog.Render(kind, prayer);
    });
}

void PrayerDialog::Render(Kind kind, int prayer) {
    RenderAmount(ToString(kind), prayer);
}

engine::ui::Text* PrayerDialog::AmountText() const {
    return prayerText.Get();
}

namespace {

void RegisterPrayerDialogComponents(engine::templates::ComponentRegistry& registry) {
    registry.Register<PrayerDialog>("PrayerDialog", [](engine::templates::FieldTable<PrayerDialog>& table) {
        AmountNoticeFields(table).template Reference<engine::ui::Text>("prayerText",
                                                                       &PrayerDialog::prayerText);
    });
}

} // namespace

const DialogRegistration PrayerDialog::Registration{"PrayerDialog", DialogRegistration::Source::BuiltIn, Path,
                                                    &RegisterPrayerDialogComponents};
