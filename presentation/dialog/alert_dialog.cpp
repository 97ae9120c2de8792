/*
 * Fills a message box from a built-in template and runs the caller's action after it closes. Show
 * passes a setup lambda to ShowFromResources, which writes the texts and stores the action in
 * _callback; AfterClose calls it. The registration at the end ties the template's field names to
 * the members that the lambda uses.
 */
#include "presentation/dialog/alert_dialog.h"

#include "engine/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "presentation/dialog/dialog_fields.h"
#include "state/startup/player_status.h"

void AlertDialog::Show(engine::World& world, const std::optional<std::string>& title,
                       const std::string& message, std::function<void()> callback, bool isHelp,
                       bool openDuplicate) {
    ShowFromResources<AlertDialog>(
        world, Path, openDuplicate,
        [title, message, isHelp, callback = std::move(callback)](AlertDialog& dialog) {
            if (auto* text = dialog.titleText.Get()) {
                // A missing title is written as empty text, so no sample title from the template
                // stays visible.
                text->SetText(title.value_or(""));
            }
            if (auto* text = dialog.messageText.Get()) {
                text->SetText(message);
            }
            engine::GameObject* frame = dialog.framePanel.Get();
            auto* image = frame != nullptr ? frame->GetComponent<engine::ui::Image>() : nullptr;
            // Only a help alert changes the frame's picture; others keep the one set in the
            // template.
            if (isHelp && image != nullptr) {
                image->sprite = dialog.helpBackgroundSprite;
            }
            dialog._callback = callback;
        });
}

bool AlertDialog::BeforeClose() {
    PlayerStatus::PlaySEToSelect();
    return true;
}

void AlertDialog::AfterClose() {
    // The base class goes first, so an action that opens another dialog runs after Dialog's own
    // closing work.
    Dialog::AfterClose();
    if (_callback) {
        _callback();
    }
}

namespace {

void RegisterAlertDialogComponents(engine::templates::ComponentRegistry& registry) {
    registry.Register<AlertDialog>("AlertDialog", [](engine::templates::FieldTable<AlertDialog>& table) {
        DialogFields(table)
            .Reference<engine::ui::Text>("titleText", &AlertDialog::titleText)
            .Reference<engine::ui::Text>("messageText", &AlertDialog::messageText)
            .Media("helpBackgroundSprite", &AlertDialog::helpBackgroundSprite);
    });
}

} // namespace

const DialogRegistration AlertDialog::Registration{"AlertDialog", DialogRegistration::Source::BuiltIn, Path,
                                                   &RegisterAlertDialogComponents};
