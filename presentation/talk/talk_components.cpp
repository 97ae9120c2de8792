/*
 * Registers the talk dialog by listing the fields a template can fill: those shared by dialogs,
 * then the talk's own object, image, text and button references and its localized text.
 */
#include "presentation/talk/talk_components.h"

#include "engine/templates/component_registry.h"
#include "presentation/dialog/dialog_fields.h"
#include "presentation/talk/talk_dialog.h"

void RegisterTalkComponents(engine::templates::ComponentRegistry& registry) {
    using engine::GameObject;
    using engine::templates::FieldTable;
    using engine::ui::Button;
    using engine::ui::Image;
    using engine::ui::Text;
    registry.Register<TalkDialog>("TalkDialog", [](FieldTable<TalkDialog>& table) {
        // TalkDialog tests each reference before using it, so one left unset drops only its part
        // of the scene: without messageBox no line appears, yet taps still move the talk on.
        DialogFields(table)
            .Reference<GameObject>("rightCharacterObject", &TalkDialog::rightCharacterObject)
            .Reference<GameObject>("leftCharacterObject", &TalkDialog::leftCharacterObject)
            .Reference<Image>("rightCharacterImage", &TalkDialog::rightCharacterImage)
            .Reference<Image>("leftCharacterImage", &TalkDialog::leftCharacterImage)
            .Reference<GameObject>("namePanel", &TalkDialog::namePanel)
            .Reference<Text>("nameText", &TalkDialog::nameText)
            .Reference<Text>("messageBox", &TalkDialog::messageBox)
            .Reference<Button>("tapButton", &TalkDialog::tapButton)
            .Reference<Button>("skipButton", &TalkDialog::skipButton)
            .Field("localize", &TalkDialog::localize);
    });
}
