/*
 * Opens the daily-event list and acts as the data source of its ListView. Show creates the dialog
 * and fills it through Render, which takes copies of the castle's events into contents. The list
 * then asks for row views and has each one filled by a DailyEventCellView, which handles the claim
 * itself. The registration at the end ties the dialog's name and path to its component fields.
 */
#include "screens/main/daily_event_dialog.h"

#include "engine/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "presentation/dialog/dialog_fields.h"
#include "screens/main/daily_event_cell_view.h"
#include "state/models/game_data.h"
#include "state/startup/data_center.h"

void DailyEventDialog::Show(engine::World& world) {
    Dialog::Show<DailyEventDialog>(world, Path, false, [](DailyEventDialog& dialog) { dialog.Render(); });
}

void DailyEventDialog::Awake() {
    Dialog::Awake();
    if (auto* list = scroller.Get()) {
        // Set here so that the list already has its source when Render asks it to reload.
        list->SetDataSource(this);
    }
}

void DailyEventDialog::OnDestroy() {
    // Takes back the pointer given in Awake. The list is looked up again because it may be gone
    // already while the dialog is torn down.
    if (auto* list = scroller.Get()) {
        list->SetDataSource(nullptr);
    }
}

void DailyEventDialog::Render() {
    const std::shared_ptr<GameData> game = DataCenter::data;
    if (game != nullptr && game->castle.dailyEvents) {
        contents.insert(contents.end(), game->castle.dailyEvents->begin(), game->castle.dailyEvents->end());
    }
    if (auto* list = scroller.Get()) {
        // RowCount and ShowRow read contents, so the reload comes after the events have been
        // added.
        list->Reload(0);
    }
}

engine::GameObject* DailyEventDialog::MakeRowView(engine::GameObject& content, int /*kind*/) {
    return engine::templates::InstantiateAddress(GetWorld(), dailyEventCellView, &content);
}

void DailyEventDialog::ShowRow(engine::GameObject& rowView, int row) {
    rowView.SetName("DailyEventCellView " + std::to_string(row));
    if (auto* cell = rowView.GetComponent<DailyEventCellView>()) {
        // The row number is handed on as the event's place, by which the cell's TapReward finds it
        // in the castle's list.
        cell->Render(contents[static_cast<std::size_t>(row)], static_cast<std::size_t>(row));
    }
}

namespace {

void RegisterDailyEventDialogComponents(engine::templates::ComponentRegistry& registry) {
    using engine::templates::FieldTable;
    // The cell is registered along with the dialog because the row template's root carries it, and
    // ShowRow fills nothing on a view without that component.
    registry.Register<DailyEventCellView>("DailyEventCellView", [](FieldTable<DailyEventCellView>& table) {
        table.Reference("showMonsterCard", &DailyEventCellView::showMonsterCard)
            .Reference("messageText", &DailyEventCellView::messageText)
            .Reference("progressText", &DailyEventCellView::progressText)
            .Reference("rewardButton", &DailyEventCellView::rewardButton)
            .Reference("rewardDoneImage", &DailyEventCellView::rewardDoneImage)
            .Field("localize", &DailyEventCellView::localize);
    });
    registry.Register<DailyEventDialog>("DailyEventDialog", [](FieldTable<DailyEventDialog>& table) {
        DialogFields(table)
            .Reference("scroller", &DailyEventDialog::scroller)
            .Document("dailyEventCellView", &DailyEventDialog::dailyEventCellView);
    });
}

} // namespace

// Uses the same Path as Show, so the dialog is registered under the address it is opened by.
const DialogRegistration DailyEventDialog::Registration{
    "DailyEventDialog", DialogRegistration::Source::Address, Path, &RegisterDailyEventDialogComponents};
