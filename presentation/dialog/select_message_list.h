#pragma once

#include "engine/behaviour.h"
#include "engine/ui/list_view.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The data source of a choice list: one row of CellHeight per message, each a row template made
// from cellViewPrefab and named "Cell " + its index.
class SelectMessageList final : public engine::Behaviour, public engine::ui::ListDataSource {
public:
    static constexpr float CellHeight = 90;

    std::vector<std::string> _data;
    engine::ui::ListView* scroller = nullptr;
    std::function<void(std::int32_t index)> callback;
    // The row template's address.
    std::string cellViewPrefab;

    // Shows the messages, scrolled to the position (0 the top).
    void Render(const std::vector<std::string>& messages, std::function<void(std::int32_t)> tapped,
                float verticalNormalizedPosition);
    void TapButtonDelegate(std::int32_t index);
    // 1 the top, as the scroll rect counts; 0 without a list or scroll rect.
    float VerticalNormalizedPosition() const;

    int RowCount() const override { return static_cast<int>(_data.size()); }
    float RowHeight(int /*row*/) const override { return CellHeight; }
    engine::GameObject* MakeRowView(engine::GameObject& content, int kind) override;
    void ShowRow(engine::GameObject& rowView, int row) override;

protected:
    void Start() override;
    void OnDestroy() override;
};
