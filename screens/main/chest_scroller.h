#pragma once

#include "engine/behaviour.h"
#include "engine/task.h"
#include "engine/ui/list_view.h"

#include <memory>
#include <string>
#include <vector>

class ChestMaster;

// The main screen's row of chests, each a row view made from the cell template; tapping an open
// chest opens its dialog.
class ChestScroller final : public engine::Behaviour, public engine::ui::ListDataSource {
public:
    static constexpr float CellWidth = 204;

    // The chests' addresses, in the order shown.
    std::vector<std::string> chestMasters;
    // The row template's address.
    std::string chestCellView;
    std::vector<std::shared_ptr<ChestMaster>> _data;
    engine::ui::ListView* scroller = nullptr;

    // Shows the chests from the first; they load first when they have not yet.
    void Render();
    // The player's stage opens at least one chest; false without chests.
    bool IsUseChest() const;
    void Tap(const std::shared_ptr<ChestMaster>& chestMaster);

    int RowCount() const override { return static_cast<int>(_data.size()); }
    float RowHeight(int /*row*/) const override { return CellWidth; }
    engine::GameObject* MakeRowView(engine::GameObject& content, int kind) override;
    void ShowRow(engine::GameObject& rowView, int row) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Task<> Load(engine::Ref<ChestScroller> self);

    std::vector<std::shared_ptr<ChestMaster>> loaded_;
    bool loading_ = false;
};
