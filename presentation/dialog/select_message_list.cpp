/*
 * Feeds a list view from a vector of messages. Start attaches this object as the data source,
 * Render replaces the messages and reloads, and MakeRowView and ShowRow supply the rows. Taps come
 * back from the rows through TapButtonDelegate.
 */
#include "presentation/dialog/select_message_list.h"

#include "engine/game_object.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/scroll_rect.h"
#include "presentation/dialog/select_button_cell_view.h"

void SelectMessageList::Start() {
    scroller = GetGameObject().GetComponent<engine::ui::ListView>();
    if (scroller != nullptr) {
        scroller->SetDataSource(this);
    }
}

void SelectMessageList::OnDestroy() {
    if (scroller != nullptr) {
        // Detaches this object, so that the view is not left with a source that no longer exists.
        scroller->SetDataSource(nullptr);
    }
}

void SelectMessageList::Render(const std::vector<std::string>& messages,
                               std::function<void(std::int32_t)> tapped, float verticalNormalizedPosition) {
    _data.clear();
    callback = std::move(tapped);
    _data = messages;
    if (scroller != nullptr) {
        scroller->Reload(verticalNormalizedPosition);
    }
}

void SelectMessageList::TapButtonDelegate(std::int32_t index) {
    if (callback) {
        callback(index);
    }
}

float SelectMessageList::VerticalNormalizedPosition() const {
    const auto* scroll = GetGameObject().GetComponent<engine::ui::ScrollRect>();
    return scroller != nullptr && scroll != nullptr ? scroll->NormalizedPosition().y : 0;
}

engine::GameObject* SelectMessageList::MakeRowView(engine::GameObject& content, int /*kind*/) {
    return engine::templates::InstantiateAddress(GetWorld(), cellViewPrefab, &content);
}

void SelectMessageList::ShowRow(engine::GameObject& rowView, int row) {
    rowView.SetName("Cell " + std::to_string(row));
    if (auto* cell = rowView.GetComponent<SelectButtonCellView>()) {
        // The row calls back through this object instead of holding the callback itself, so a row
        // already shown uses whatever Render set last. The row number has to be from 0 to
        // RowCount() - 1, as it indexes _data directly.
        cell->Render(_data[static_cast<std::size_t>(row)], row,
                     [this](std::int32_t index) { TapButtonDelegate(index); });
    }
}
