#include "presentation/dialog/select_message_dialog.h"

#include "engine/ui/text.h"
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
                                                           callback(index, dialog);
                                                       }
                                                       dialog.Close();
                                                   },
                                                   verticalNormalizedPosition);
                                           });
}

float SelectMessageDialog::VerticalNormalizedPosition() const {
    const SelectMessageList* list = selectList.Get();
    return 1 - (list != nullptr ? list->VerticalNormalizedPosition() : 0);
}
