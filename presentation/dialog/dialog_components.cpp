#include "presentation/dialog/dialog_components.h"

#include "engine/templates/component_registry.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "presentation/dialog/alert_dialog.h"
#include "presentation/dialog/confirm_dialog.h"
#include "presentation/dialog/dialog.h"
#include "presentation/dialog/dialog_fields.h"
#include "presentation/dialog/gold_dialog.h"
#include "presentation/dialog/input_dialog.h"
#include "presentation/dialog/prayer_dialog.h"
#include "presentation/dialog/select_button_cell_view.h"
#include "presentation/dialog/select_message_dialog.h"
#include "presentation/dialog/select_message_list.h"
#include "presentation/localization/message_text_localization.h"
#include "presentation/localization/title_text_localization.h"

namespace {

using engine::GameObject;
using engine::templates::FieldTable;
using engine::ui::Text;

template <class T> void AmountNoticeFields(FieldTable<T>& table) {
    DialogFields(table).template Reference<Text>("infoText", &T::infoText).Field("localize", &T::localize);
}

} // namespace

void RegisterDialogComponents(engine::templates::ComponentRegistry& registry) {
    registry.Register<Dialog>("Dialog", [](FieldTable<Dialog>& table) { DialogFields(table); });
    registry.Register<AlertDialog>("AlertDialog", [](FieldTable<AlertDialog>& table) {
        DialogFields(table)
            .Reference<Text>("titleText", &AlertDialog::titleText)
            .Reference<Text>("messageText", &AlertDialog::messageText)
            .Media("helpBackgroundSprite", &AlertDialog::helpBackgroundSprite);
    });
    registry.Register<ConfirmDialog>("ConfirmDialog", [](FieldTable<ConfirmDialog>& table) {
        DialogFields(table)
            .Reference<Text>("messageText", &ConfirmDialog::messageText)
            .Reference<engine::ui::Button>("confirmButton", &ConfirmDialog::confirmButton)
            .Reference<GameObject>("usePrayerImage", &ConfirmDialog::usePrayerImage)
            .Reference<Text>("usePrayerText", &ConfirmDialog::usePrayerText)
            .Media("prayerButtonImage", &ConfirmDialog::prayerButtonImage)
            .Reference<GameObject>("useGoldImage", &ConfirmDialog::useGoldImage)
            .Reference<Text>("useGoldText", &ConfirmDialog::useGoldText);
    });
    registry.Register<InputDialog>("InputDialog", [](FieldTable<InputDialog>& table) {
        DialogFields(table)
            .Reference<Text>("messageText", &InputDialog::messageText)
            .Reference<engine::ui::InputField>("inputText", &InputDialog::inputText)
            .Reference<engine::ui::Button>("okButton", &InputDialog::okButton)
            .Field("localization", &InputDialog::localization);
    });
    registry.Register<SelectMessageDialog>("SelectMessageDialog", [](FieldTable<SelectMessageDialog>& table) {
        DialogFields(table)
            .Reference<Text>("titleText", &SelectMessageDialog::titleText)
            .Reference<SelectMessageList>("selectList", &SelectMessageDialog::selectList);
    });
    registry.Register<SelectMessageList>("SelectMessageList", [](FieldTable<SelectMessageList>& table) {
        table.Document("cellViewPrefab", &SelectMessageList::cellViewPrefab);
    });
    registry.Register<SelectButtonCellView>(
        "SelectButtonCellView", [](FieldTable<SelectButtonCellView>& table) {
            table.Reference<engine::ui::Button>("button", &SelectButtonCellView::button);
        });
    registry.Register<GoldDialog>("GoldDialog", [](FieldTable<GoldDialog>& table) {
        AmountNoticeFields(table);
        table.Reference<Text>("goldText", &GoldDialog::goldText);
    });
    registry.Register<PrayerDialog>("PrayerDialog", [](FieldTable<PrayerDialog>& table) {
        AmountNoticeFields(table);
        table.Reference<Text>("prayerText", &PrayerDialog::prayerText);
    });
    registry.Register<TitleTextLocalization>(
        "TitleTextLocalization", [](FieldTable<TitleTextLocalization>& table) {
            table.Field("localization", &TitleTextLocalization::localization);
        });
    registry.Register<MessageTextLocalization>(
        "MessageTextLocalization", [](FieldTable<MessageTextLocalization>& table) {
            table.Field("localization", &MessageTextLocalization::localization);
        });
}
