#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/ui/list_view.h"
#include "presentation/ui/screen_registration.h"

#include <string>
#include <vector>

// The gold shop: its list holds one row, the six gold packs; the banner stays out of it.
class ShopScene final : public engine::Behaviour, public engine::ui::ListDataSource {
public:
    static const ScreenRegistration Registration;
    static constexpr float GoldsRowHeight = 700;

    enum class Row { Golds };

    engine::Ref<engine::ui::ListView> shopList;
    // The gold row's template; its root carries a GoldsParts.
    std::string goldsParts;
    std::vector<Row> rows;

    // Rebuilds the rows and shows the list from its start.
    void Render();

    int RowCount() const override { return static_cast<int>(rows.size()); }
    float RowHeight(int /*row*/) const override { return GoldsRowHeight; }
    engine::GameObject* MakeRowView(engine::GameObject& content, int kind) override;
    void ShowRow(engine::GameObject& rowView, int row) override;

protected:
    void Start() override;
    void OnDestroy() override;
};
