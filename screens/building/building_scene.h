#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/task.h"
#include "engine/ui/list_view.h"
#include "presentation/ui/screen_registration.h"

#include <memory>
#include <string>
#include <vector>

class Building;

// The building list: one row per kind, in the order warehouse, mine, temple, deck, chat, each the
// owned building or a placeholder of level 0. The placeholders' masters are let go with the screen.
class BuildingScene final : public engine::Behaviour, public engine::ui::ListDataSource {
public:
    static const ScreenRegistration Registration;
    static constexpr float CellHeight = 300;
    static constexpr int HelpDelayFrames = 10;

    // The row template; its root carries a BuildingCellView.
    std::string buildingCellView;
    engine::Ref<engine::ui::ListView> scrollView;
    std::vector<std::shared_ptr<Building>> buildings;

    // Not awaited; it ends with the screen.
    void RenderBuilding();
    void ShowHelp();

    int RowCount() const override { return static_cast<int>(buildings.size()); }
    float RowHeight(int /*row*/) const override { return CellHeight; }
    engine::GameObject* MakeRowView(engine::GameObject& content, int kind) override;
    void ShowRow(engine::GameObject& rowView, int row) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task<> LoadRows();
};
