/*
 * Feeds a list view with rows of stats: Render stores the stats and reloads the list, and the data
 * source methods then count, build and fill its rows.
 */
#include "presentation/monster/params_scroll_view.h"

#include "engine/game_object.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/scroll_rect.h"
#include "engine/world.h"
#include "presentation/monster/params_cell_view.h"

#include <algorithm>
#include <utility>

void ParamsScrollView::Render(std::vector<ParamData> datas) {
    if (scrollView.Gone()) {
        scrollView = GetGameObject().GetComponent<engine::ui::ListView>();
    }
    engine::ui::ListView* list = scrollView.Get();
    if (list == nullptr) {
        return;
    }
    list->SetDataSource(this);
    const auto* scroll = GetGameObject().GetComponent<engine::ui::ScrollRect>();
    // Computed before paramDatas is replaced, because the old list decides whether there is a
    // position to keep. The axis is flipped: y = 1 gives 0, y = 0.25 gives 0.75.
    const float factor = !paramDatas.empty() && scroll != nullptr ? 1 - scroll->NormalizedPosition().y : 0;
    paramDatas = std::move(datas);
    list->Reload(std::clamp(factor, 0.0f, 1.0f));
}

int ParamsScrollView::RowCount() const {
    const int perRow = std::max(numberOfCellsPerRow, 1);
    // Rounds up so a part-filled row counts: 5 stats at 2 a row give (5 + 1) / 2 = 3.
    return (static_cast<int>(paramDatas.size()) + perRow - 1) / perRow;
}

engine::GameObject* ParamsScrollView::MakeRowView(engine::GameObject& content, int /*kind*/) {
    return engine::templates::InstantiateAddress(GetWorld(), cellViewPrefab, &content);
}

void ParamsScrollView::ShowRow(engine::GameObject& rowView, int row) {
    rowView.SetName("Cell " + std::to_string(row));
    if (auto* cells = rowView.GetComponent<ParamsCellView>()) {
        cells->SetData(paramDatas, numberOfCellsPerRow * row);
    }
}

void ParamsScrollView::OnDestroy() {
    if (auto* list = scrollView.Get()) {
        // The list was given a raw pointer to this object.
        list->SetDataSource(nullptr);
    }
}
