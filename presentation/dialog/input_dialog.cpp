/*
 * Asks the player for a line or block of text and passes an accepted answer to a callback. Show
 * fills the dialog once it has been made, Start wires the OK button to FinishInput, and
 * FinishInput checks the length before it answers and closes. A refused text brings up an
 * AlertDialog and leaves the input open for another try.
 */
#include "presentation/dialog/input_dialog.h"

#include "engine/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"
#include "presentation/dialog/alert_dialog.h"
#include "presentation/dialog/dialog_fields.h"
#include "presentation/ui/button_extensions.h"
#include "presentation/ui/rect_transform_extension.h"
#include "state/config/game_settings.h"
#include "state/startup/player_status.h"
#include "state/util/string_extenstions.h"

InputDialog::InputDialog() : maxLength(GameSettings::InputMaxLength) {}

void InputDialog::Show(engine::World& world, const std::string& message, const std::string& placeholder,
                       std::function<void(const std::string&)> callback, std::int32_t maxLength,
                       std::function<void()> closeCallback, bool isMultiLine) {
    ShowFromResources<InputDialog>(
        world, Path, false,
        [message, placeholder, maxLength, isMultiLine, callback = std::move(callback),
         closeCallback = std::move(closeCallback)](InputDialog& dialog) {
            if (auto* text = dialog.messageText.Get()) {
                text->SetText(message);
            }
            if (engine::ui::InputField* field = dialog.inputText.Get()) {
                if (auto* hint = field->placeholder.Get()) {
                    hint->SetText(placeholder);
                }
                if (isMultiLine) {
                    field->lineType = engine::ui::LineType::MultiLine;
                    if (auto* rect = field->GetGameObject().GetComponent<engine::ui::RectTransform>()) {
                        RectTransformExtension::SetHeight(*rect, MultiLineHeight);
                    }
                    // A multi-line field starts with the placeholder as editable text, not just as
                    // a hint.
                    field->SetText(placeholder);
                }
            }
            dialog.callback = callback;
            dialog.closeCallback = closeCallback;
            dialog.isCloseTapOutFrame = false;
            // Zero or a negative limit keeps the default set by the constructor.
            if (maxLength > 0) {
                dialog.maxLength = maxLength;
            }
        });
}

void InputDialog::Start() {
    if (engine::ui::Button* ok = okButton.Get()) {
        ButtonExtensions::OnClickWithNgDouble(*ok, *this, [this] { FinishInput(); });
    }
}

void InputDialog::FinishInput() {
    // A dialog on its way out answers nothing more.
    if (isClosing) {
        return;
    }
    // A missing field reads as empty text, which passes both length checks.
    const std::string text = inputText ? inputText->GetText() : std::string();
    // Counts UTF-16 units, not bytes or visible characters: "あ" is 1 although it takes three bytes
    // in UTF-8, and an emoji outside the basic plane is 2.
    const auto length = static_cast<std::int64_t>(engine::ui::Utf16Length(text));
    // The limit itself is allowed: with maxLength 10, 10 units pass and 11 bring up the alert
    // showing both numbers.
    if (length > maxLength) {
        AlertDialog::Show(
            GetWorld(), StringExtenstions::ReplaceArg(Localization::MultiLine::Get("MaxLength", localization),
                                                      {std::to_string(maxLength), std::to_string(length)}));
        return;
    }
    if (length == 1) {
        AlertDialog::Show(GetWorld(), Localization::MultiLine::Get("MinLength", localization));
        return;
    }
    if (!callback) {
        return;
    }
    PlayerStatus::PlaySEToSelect();
    // Moved out and cleared before the call, so if the answer leads back here the empty callback
    // stops it at the check above. The explicit clear is needed because a moved-from std::function
    // has no guaranteed state.
    const auto answer = std::move(callback);
    callback = {};
    answer(text);
    Close();
}

// Runs after an answered close too, since FinishInput ends in Close; closeCallback then follows
// the answer.
void InputDialog::AfterClose() {
    Dialog::AfterClose();
    if (closeCallback) {
        closeCallback();
    }
}

namespace {

void RegisterInputDialogComponents(engine::templates::ComponentRegistry& registry) {
    registry.Register<InputDialog>("InputDialog", [](engine::templates::FieldTable<InputDialog>& table) {
        // Adds this dialog's own fields to the shared background, frame and close button; the
        // names must match those used in the template.
        DialogFields(table)
            .Reference<engine::ui::Text>("messageText", &InputDialog::messageText)
            .Reference<engine::ui::InputField>("inputText", &InputDialog::inputText)
            .Reference<engine::ui::Button>("okButton", &InputDialog::okButton)
            .Field("localization", &InputDialog::localization);
    });
}

} // namespace

const DialogRegistration InputDialog::Registration{"InputDialog", DialogRegistration::Source::BuiltIn, Path,
                                                   &RegisterInputDialogComponents};
