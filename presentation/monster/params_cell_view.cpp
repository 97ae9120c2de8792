/*
 * Spreads a run of stats over one row's cells, skipping unset ones.
 */
#include "presentation/monster/params_cell_view.h"

#include "presentation/monster/param_view.h"

void ParamsCellView::SetData(const std::vector<ParamData>& paramDatas, int startingIndex) {
    for (std::size_t i = 0; i < rowCellViews.size(); ++i) {
        ParamView* cell = rowCellViews[i].Get();
        if (cell == nullptr) {
            continue;
        }
        const std::size_t index = static_cast<std::size_t>(startingIndex) + i;
        // With 6 stats and startingIndex 4, cells 0 and 1 are filled and later ones get null; a
        // negative start hides the whole row.
        cell->Render(startingIndex >= 0 && index < paramDatas.size() ? &paramDatas[index] : nullptr);
    }
}
