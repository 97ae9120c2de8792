/*
 * Opens a titled list of choices and hands the chosen row to the caller. Show captures its
 * arguments by value in a setup step, which fills the title and gives the list its messages
 * together with a tap handler. A tap travels from the row through the list to that handler, which
 * plays the sound, runs the callback and closes the dialog.
 */
#include "presentation/dialog/select_message_dialog.h"

#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "presentation/dialog/dialog_fields.h"
#include "presentation/dialog/select_button_cell_view.h"
#include "presentation/dialog/select_message_list.h"
#include "state/startup/player_status.h"

void SelectMessageDialog::Show(engine::World& world, const std::string& title,
                               const std::vector<std::string>& messages, Callback callback,
                               float verticalNormalizedPosition) {
    ShowFromResources<SelectMessageDialog>(world, Path, false,
                                           [title, messages, verticalNormalizedPosition,
                                            callback = std::move(callback)](SelectMessageDialog& dialog) {
                                               if (auto* text = dialog.titleText.Get()) {
                                                   text->SetText(title);
                                               }
                                               dialog.isCloseTapOutFrame = false;
                                               SelectMessageList* list = dialog.selectList.Get();
                                               if (list == nullptr) {
                                                   return;
                                               }
                                               // The handler keeps a reference to the dialog and
                                               // its own copy of the callback, so it must not run
                                               // after the dialog is gone.
                                               list->Render(
                                                   messages,
                                                   [&dialog, callback](std::int32_t index) {
                                                       // One answer: a row tapped during the close
                                                       // finds the dialog on its way out.
                                                       if (dialog.isClosing) {
                                                           return;
                                                       }
                                                       PlayerStatus::PlaySEToSelect();
                                                       if (callback) {
                                                           // Runs before Close, so the caller gets a dialog
                                                           // that is still open and can read its
                                                           // VerticalNormalizedPosition. An empty callback is
                                                           // allowed: the tap then only plays the sound and
                                                           // closes.
                                                           callback(index, dialog);
                                                       }
                                                       dialog.Close();
                                                   },
                                                   verticalNormalizedPosition);
                                           });
}

float SelectMessageDialog::VerticalNormalizedPosition() const {
    const SelectMessageList* list = selectList.Get();
    // The list counts 1 as the top and Show counts 0, so the value is turned round: a list at 0.75
    // gives 0.25, which can go straight back into Show to reopen at the same place.
    return 1 - (list != nullptr ? list->VerticalNormalizedPosition() : 0);
}

namespace {

void RegisterSelectMessageDialogComponents(engine::templates::ComponentRegistry& registry) {
    registry.Register<SelectMessageDialog>(
        "SelectMessageDialog", [](engine::templates::FieldTable<SelectMessageDialog>& table) {
            DialogFields(table)
                .Reference<engine::ui::Text>("titleText", &SelectMessageDialog::titleText)
                .Reference<SelectMessageList>("selectList", &SelectMessageDialog::selectList);
        });
    // The list and the row behaviour are registered along with the dialog, so its one registration
    // covers all three.
    registry.Register<SelectMessageList>(
        "SelectMessageList", [](engine::templates::FieldTable<SelectMessageList>& table) {
            // Holds an address, not an object: MakeRowView instantiates each row from it.
            table.Document("cellViewPrefab", &SelectMessageList::cellViewPrefab);
        });
    registry.Register<SelectButtonCellView>(
        "SelectButtonCellView", [](engine::templates::FieldTable<SelectButtonCellView>& table) {
            table.Reference<engine::ui::Button>("button", &SelectButtonCellView::button);
        });
}

} // namespace

const DialogRegistration SelectMessageDialog::Registration{
    "SelectMessageDialog", DialogRegistration::Source::BuiltIn, Path, &RegisterSelectMessageDialogComponents};
