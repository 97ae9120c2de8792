/*
 * Loads the building rows asynchronously and feeds them to a list view that pulls its cells from
 * the scene. Start hooks the scene up as data source, begins the load and schedules the help.
 * LoadRows swaps the finished rows in and reloads the list, which asks back through RowCount,
 * MakeRowView and ShowRow. The load and the row callbacks share the buildings vector, so a change
 * to it has to be followed by a reload.
 */
#include "screens/building/building_scene.h"

#include "engine/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "engine/world.h"
#include "presentation/help/help.h"
#include "screens/building/building_cell_view.h"
#include "screens/home/home_chrome.h"
#include "state/models/building.h"
#include "state/models/game_data.h"
#include "state/startup/data_center.h"

void BuildingScene::Start() {
    if (auto* list = scrollView.Get()) {
        list->SetDataSource(this);
    }
    RenderBuilding();
    GetWorld().Timers().AfterFrames(OwnerLifetime(), HelpDelayFrames, [this] { ShowHelp(); });
}

void BuildingScene::OnDestroy() {
    // The list is unhooked first, because the release and clear below take away the rows its
    // callbacks read.
    if (auto* list = scrollView.Get()) {
        list->SetDataSource(nullptr);
    }
    Building::Relese(&buildings, DataCenter::data.get());
    buildings.clear();
}

void BuildingScene::RenderBuilding() {
    // Binding to the owner's lifetime keeps the coroutine from resuming on a destroyed scene and
    // touching its members.
    LoadRows().BindTo(OwnerLifetime()).Forget();
}

engine::Task<> BuildingScene::LoadRows() {
    std::vector<std::shared_ptr<Building>> rows = co_await Building::GetBuildings(DataCenter::data);
    // Placeholders of an earlier load are let go before the new ones take their place.
    Building::Relese(&buildings, DataCenter::data.get());
    buildings = std::move(rows);
    if (auto* list = scrollView.Get()) {
        // On a first load RowCount is 0 until the rows are moved in, so the list has nothing to
        // show before this reload.
        list->Reload(0);
    }
}

void BuildingScene::ShowHelp() {
    const std::shared_ptr<GameData> game = DataCenter::data;
    // The list's help follows the building help of the main screen.
    if (game != nullptr && game->IsShowHelp(HelpBit::Building)) {
        Help::Show(GetWorld(), HelpBit::ListBuilidng);
    }
}

engine::GameObject* BuildingScene::MakeRowView(engine::GameObject& content, int /*kind*/) {
    return engine::templates::InstantiateAddress(GetWorld(), buildingCellView, &content);
}

void BuildingScene::ShowRow(engine::GameObject& rowView, int row) {
    rowView.SetName("Cell " + std::to_string(row));
    if (auto* cell = rowView.GetComponent<BuildingCellView>()) {
        // There is no bounds check: the row has to be below RowCount, which is buildings.size(),
        // so five rows allow 0 to 4.
        cell->Render(buildings[static_cast<std::size_t>(row)]);
    }
}

namespace {

// Reached through the pointer in Registration below. The strings are the names the fields are
// bound under, so they need not follow a renamed member, while changing one changes the name a
// template has to use.
void RegisterBuildingComponents(engine::templates::ComponentRegistry& registry) {
    using engine::templates::FieldTable;
    registry.Register<BuildingCellView>("BuildingCellView", [](FieldTable<BuildingCellView>& table) {
        table.Reference("iconImage", &BuildingCellView::iconImage)
            .Reference("needAttacksText", &BuildingCellView::needAttacksText)
            .Reference("nameText", &BuildingCellView::nameText)
            .Reference("detailText", &BuildingCellView::detailText)
            .Reference("needGoldText", &BuildingCellView::needGoldText)
            .Reference("needWoodText", &BuildingCellView::needWoodText)
            .Reference("button", &BuildingCellView::button)
            .Reference("buttonText", &BuildingCellView::buttonText)
            .Document("levelUpSound", &BuildingCellView::levelUpSound)
            .Document("burstParticleSystemPrefab", &BuildingCellView::burstParticleSystemPrefab)
            .Field("localize", &BuildingCellView::localize);
    });
    registry.Register<BuildingScene>("BuildingScene", [](FieldTable<BuildingScene>& table) {
        table.Document("buildingCellView", &BuildingScene::buildingCellView)
            .Reference("scrollView", &BuildingScene::scrollView);
    });
}

} // namespace

const ScreenRegistration BuildingScene::Registration{"BuildingScene", "Prefabs/Scenes/BuildingScene",
                                                     screens::HomeChrome, ScreenRegistration::Banner::Shown,
                                                     &RegisterBuildingComponents};
