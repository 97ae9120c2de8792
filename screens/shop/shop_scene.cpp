/*
 * Feeds the shop's list view as its data source. Render sets the rows and reloads the list, which
 * gets its row objects from MakeRowView and has them filled by ShowRow.
 */
#include "screens/shop/shop_scene.h"

#include "engine/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "screens/home/home_chrome.h"
#include "screens/shop/gold_parts.h"
#include "screens/shop/golds_parts.h"

void ShopScene::Start() {
    if (auto* list = shopList.Get()) {
        // Attached before Render, so the reload already has a source to ask.
        list->SetDataSource(this);
    }
    Render();
}

void ShopScene::OnDestroy() {
    if (auto* list = shopList.Get()) {
        // The list was given a plain pointer to this scene, which must not outlast it.
        list->SetDataSource(nullptr);
    }
}

void ShopScene::Render() {
    // Filled before the reload, because RowCount answers from this vector.
    rows = {Row::Golds};
    if (auto* list = shopList.Get()) {
        list->Reload(0);
    }
}

engine::GameObject* ShopScene::MakeRowView(engine::GameObject& content, int /*kind*/) {
    return engine::templates::InstantiateAddress(GetWorld(), goldsParts, &content);
}

void ShopScene::ShowRow(engine::GameObject& rowView, int row) {
    rowView.SetName("Cell " + std::to_string(row));
    if (auto* golds = rowView.GetComponent<GoldsParts>()) {
        // Draws the packs again whenever the row is shown, so their gold follows the stage at that
        // time.
        golds->Render();
    }
}

namespace {

void RegisterShopComponents(engine::templates::ComponentRegistry& registry) {
    using engine::templates::FieldTable;
    RegisterGoldPartsComponents(registry);
    registry.Register<ShopScene>("ShopScene", [](FieldTable<ShopScene>& table) {
        table.Reference("shopList", &ShopScene::shopList).Document("goldsParts", &ShopScene::goldsParts);
    });
}

} // namespace

const ScreenRegistration ShopScene::Registration{"ShopScene", "Prefabs/Scenes/ShopScene", screens::HomeChrome,
                                                 ScreenRegistration::Banner::Hidden, &RegisterShopComponents};
