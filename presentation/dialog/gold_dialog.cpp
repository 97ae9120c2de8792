/*
 * Opens the gold notice from its built-in template and fills it through the callback that follows.
 * Render turns the kind into its string and leaves the rest to RenderAmount of the base class.
 */
#include "presentation/dialog/gold_dialog.h"

#include "engine/templates/component_registry.h"
#include "engine/ui/text.h"
#include "presentation/dialog/dialog_fields.h"
#include "state/startup/player_status.h"

std::string_view ToString(GoldDialog::Kind kind) {
    return kind == GoldDialog::Kind::Buy ? "Buy" : "Mine";
}

void GoldDialog::Show(engine::World& world, Kind kind, int gold) {
    PlayerStatus::PlaySEToGold();
    // Mute stays false, so the dialog sound plays as well. While a notice is open the callback is
    // dropped, and that notice keeps its amount.
    ShowFromResources<GoldDialog>(world, Path, false,
                                  [kind, gold](GoldDialog& dialog) { dialog.Render(kind, gold); });
}

void GoldDialog::Render(Kind kind, int gold) {
    RenderAmount(ToString(kind), gold);
}

// Gives the base class the text to work with; null when the reference is unset.
engine::ui::Text* GoldDialog::AmountText() const {
    return goldText.Get();
}

namespace {

void RegisterGoldDialogComponents(engine::templates::ComponentRegistry& registry) {
    registry.Register<GoldDialog>("GoldDialog", [](engine::templates::FieldTable<GoldDialog>& table) {
        AmountNoticeFields(table).template Reference<engine::ui::Text>("goldText", &GoldDialog::goldText);
    });
}

} // namespace

const DialogRegistration GoldDialog::Registration{"GoldDialog", DialogRegistration::Source::BuiltIn, Path,
                                                  &RegisterGoldDialogComponents};
