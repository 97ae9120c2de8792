#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/ui/list_view.h"
#include "state/models/param_data.h"

#include <string>
#include <vector>

// The monster dialog's stat list, two stats a row, as the data source of the list view on its object.
class ParamsScrollView final : public engine::Behaviour, public engine::ui::ListDataSource {
public:
    static constexpr float CellHeight = 80;

    // The row template's address; its root carries a ParamsCellView.
    std::string cellViewPrefab = "Prefabs/Parts/ParamsCell";
    engine::Ref<engine::ui::ListView> scrollView;
    std::vector<ParamData> paramDatas;
    int numberOfCellsPerRow = 2;

    // Shows these stats; a list that had rows keeps its scroll position, a new one starts at the top.
    void Render(std::vector<ParamData> datas);

    int RowCount() const override;
    float RowHeight(int /*row*/) const override { return CellHeight; }
    engine::GameObject* MakeRowView(engine::GameObject& content, int kind) override;
    void ShowRow(engine::GameObject& rowView, int row) override;

protected:
    void OnDestroy() override;
};
