/*
 * Asks a question that may cost prayer or gold and charges the cost on OK. Show and ShowWithGold
 * store the message, the cost and two callbacks in the dialog; Start wires the OK button to
 * Confirm, which checks, charges, runs callback and closes. AfterClose runs closeCallback unless
 * isOKTap was set, so OK and closing without it lead to different callbacks.
 */
#include "presentation/dialog/confirm_dialog.h"

#include "engine/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "presentation/dialog/child_text.h"
#include "presentation/dialog/dialog_fields.h"
#include "presentation/ui/button_extensions.h"
#include "state/models/game_data.h"
#include "state/startup/data_center.h"
#include "state/startup/player_status.h"
#include "state/util/util.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) {
        target->SetActive(active);
    }
}

// Activates the label's object as well as the image, because HideCosts switched both off.
void ShowBadge(const engine::Ref<engine::GameObject>& image, const engine::Ref<engine::ui::Text>& text,
               const std::string& amount) {
    SetActive(image, true);
    if (engine::ui::Text* label = text.Get()) {
        label->GetGameObject().SetActive(true);
        label->SetText(amount);
    }
}

} // namespace

// Turns off both badges, whatever the template has active. It has to run before ShowBadge; the
// other way round it would hide the cost just shown.
void ConfirmDialog::HideCosts() {
    SetActive(usePrayerImage, false);
    SetActive(useGoldImage, false);
    for (const auto& text : {usePrayerText, useGoldText}) {
        if (engine::ui::Text* label = text.Get()) {
            label->GetGameObject().SetActive(false);
        }
    }
}

void ConfirmDialog::Show(engine::World& world, const std::string& message, std::function<void()> callback,
                         std::int32_t usePrayer, const std::optional<std::string>& closeText,
                         std::function<void()> closeCallback) {
    ShowFromResources<ConfirmDialog>(
        world, Path, true,
        [message, usePrayer, closeText, callback = std::move(callback),
         closeCallback = std::move(closeCallback)](ConfirmDialog& dialog) {
            if (auto* text = dialog.messageText.Get()) {
                text->SetText(message);
            }
            dialog.usePrayer = usePrayer;
            dialog.HideCosts();
            // A cost of 0 or less makes a free question: no badge here, and Confirm neither checks
            // nor charges it. A cost of 5 shows "5" and gives the OK button the prayer picture.
            if (usePrayer > 0) {
                ShowBadge(dialog.usePrayerImage, dialog.usePrayerText, std::to_string(usePrayer));
                engine::ui::Button* ok = dialog.confirmButton.Get();
                if (auto* image =
                        ok != nullptr ? ok->GetGameObject().GetComponent<engine::ui::Image>() : nullptr) {
                    image->sprite = dialog.prayerButtonImage;
                }
            }
            // The lambda's captures are const, so the callbacks are copied into the dialog, not
            // moved.
            dialog.callback = callback;
            // Without a text the close button keeps the template's label.
            if (closeText) {
                SetChildText(dialog.closeButton.Get(), *closeText);
            }
            dialog.closeCallback = closeCallback;
            dialog.isCloseTapOutFrame = false;
        });
}

void ConfirmDialog::ShowWithGold(engine::World& world, const std::string& message, std::int32_t gold,
                                 std::function<void()> callback, std::function<void()> closeCallback) {
    ShowFromResources<ConfirmDialog>(world, Path, true,
                                     [message, gold, callback = std::move(callback),
                                      closeCallback = std::move(closeCallback)](ConfirmDialog& dialog) {
                                         if (auto* text = dialog.messageText.Get()) {
                                             text->SetText(message);
                                         }
                                         dialog.useGold = gold;
                                         dialog.HideCosts();
                                         if (gold > 0) {
                                             // The badge shows the converted text, while useGold
                                             // keeps the exact number that Confirm charges.
                                             ShowBadge(dialog.useGoldImage, dialog.useGoldText,
                                                       Util::ConvertShowGold(gold));
                                         }
                                         dialog.callback = callback;
                                         dialog.closeCallback = closeCallback;
                                         dialog.isCloseTapOutFrame = false;
                                     });
}

void ConfirmDialog::Start() {
    if (engine::ui::Button* ok = confirmButton.Get()) {
        ButtonExtensions::OnClickWithNgDouble(*ok, *this, [this] { Confirm(); });
    }
}

// Handles a tap on OK. A cost check that fails returns with the dialog still open, nothing charged
// and no callback run, so the question can be tried again or closed, which then runs
// closeCallback.
void ConfirmDialog::Confirm() {
    // A question on its way out (closed without OK) answers nothing more: OK then would charge.
    if (isClosing) {
        return;
    }
    GameData* data = DataCenter::data.get();
    // Only a question with a cost needs the game data; a free one can be confirmed while data is
    // null. The calls through data below depend on this test, as they run only for a cost above 0.
    if ((usePrayer > 0 || useGold > 0) && data == nullptr) {
        return;
    }
    // Every cost is checked before any is charged, so a shortfall of one takes nothing of the other.
    if (usePrayer > 0 && !data->DosePrayerHave(usePrayer)) {
        return;
    }
    if (useGold > 0 && !data->DoseGoldHave(useGold)) {
        return;
    }
    if (usePrayer > 0) {
        data->UsePrayer(usePrayer);
    }
    if (useGold > 0) {
        data->UseGold(useGold);
    }
    // Runs once the cost is paid and before Close, so the action may count on the charge having
    // been made.
    if (callback) {
        callback();
    }
    // Set before Close because AfterClose reads it; were it still false there, an accepted
    // question would run closeCallback too.
    isOKTap = true;
    Close();
    PlayerStatus::PlaySEToSelect();
}

void ConfirmDialog::AfterClose() {
    Dialog::AfterClose();
    // Reached with isOKTap false when the dialog closed without an accepted OK.
    if (!isOKTap && closeCallback) {
        closeCallback();
    }
}

namespace {

// Binds template field names to members, on top of the fields DialogFields adds. A renamed field
// in the template has to be renamed here as well.
void RegisterConfirmDialogComponents(engine::templates::ComponentRegistry& registry) {
    registry.Register<ConfirmDialog>(
        "ConfirmDialog", [](engine::templates::FieldTable<ConfirmDialog>& table) {
            DialogFields(table)
                .Reference<engine::ui::Text>("messageText", &ConfirmDialog::messageText)
                .Reference<engine::ui::Button>("confirmButton", &ConfirmDialog::confirmButton)
                .Reference<engine::GameObject>("usePrayerImage", &ConfirmDialog::usePrayerImage)
                .Reference<engine::ui::Text>("usePrayerText", &ConfirmDialog::usePrayerText)
                .Media("prayerButtonImage", &ConfirmDialog::prayerButtonImage)
                .Reference<engine::GameObject>("useGoldImage", &ConfirmDialog::useGoldImage)
                .Reference<engine::ui::Text>("useGoldText", &ConfirmDialog::useGoldText);
        });
}

} // namespace

const DialogRegistration ConfirmDialog::Registration{"ConfirmDialog", DialogRegistration::Source::BuiltIn,
                                                     Path, &RegisterConfirmDialogComponents};
