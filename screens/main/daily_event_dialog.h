#pragma once

#include "engine/ref.h"
#include "engine/ui/list_view.h"
#include "presentation/dialog/dialog.h"
#include "presentation/dialog/dialog_registration.h"
#include "state/models/daily_event.h"

#include <string>
#include <vector>

// The list of the day's events, one row each with its claim.
class DailyEventDialog final : public Dialog, public engine::ui::ListDataSource {
public:
    static constexpr const char* Path = "Main/DailyEventDialog";
    static const DialogRegistration Registration;
    static constexpr float CellHeight = 170;

    engine::Ref<engine::ui::ListView> scroller;
    // The row template; its root carries a DailyEventCellView.
    std::string dailyEventCellView;
    std::vector<DailyEvent> contents;

    // Nothing opens while one is open.
    static void Show(engine::World& world);
    // Lists the castle's events and shows the list from its start.
    void Render();

    int RowCount() const override { return static_cast<int>(contents.size()); }
    float RowHeight(int /*row*/) const override { return CellHeight; }
    engine::GameObject* MakeRowView(engine::GameObject& content, int kind) override;
    void ShowRow(engine::GameObject& rowView, int row) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};
