/*
 * Connects the deck screen's template to its components. Each component is registered under a name
 * with a table that pairs template keys with members, and the screen's registration passes that
 * function on together with the template path and the shared home chrome. Members left out of the
 * tables, such as data, selectMonster and the callbacks, are set by the code while the screen
 * runs.
 */
#include "engine/templates/component_registry.h"
#include "screens/deck/button_area.h"
#include "screens/deck/card_list_cell_view.h"
#include "screens/deck/card_select_cell_view.h"
#include "screens/deck/deck_panel.h"
#include "screens/deck/deck_scene.h"
#include "screens/deck/sort_panel.h"
#include "screens/home/home_chrome.h"
#include "screens/home/switch_button.h"

namespace {

using engine::templates::FieldTable;

// The quoted names are the contract with the template data: a member can be renamed freely, but a
// changed key needs the same change in the templates.
void RegisterDeckSceneComponents(engine::templates::ComponentRegistry& registry) {
    registry.Register<DeckScene>("DeckScene", [](FieldTable<DeckScene>& table) {
        // These four addresses are the ones MakeRowView picks from by row kind. The cells per row
        // replace the default of 4, and DeckScene raises values below 1 to 1 when it uses them.
        table.Document("DeckPanelPrefab", &DeckScene::DeckPanelPrefab)
            .Document("SortPanelPrefab", &DeckScene::SortPanelPrefab)
            .Document("CardSelectCellViewPrefab", &DeckScene::CardSelectCellViewPrefab)
            .Document("CardListCellViewPrefab", &DeckScene::CardListCellViewPrefab)
            .Reference("scrollView", &DeckScene::scrollView)
            .Reference("buttonArea", &DeckScene::buttonArea)
            .Field("numberOfCellsPerRow", &DeckScene::numberOfCellsPerRow);
    });
    // The deckButtons entries point to SwitchButton components, whose own table is registered with
    // the home chrome and not here.
    registry.Register<DeckPanel>("DeckPanel", [](FieldTable<DeckPanel>& table) {
        table.Reference("deckNamePanel", &DeckPanel::deckNamePanel)
            .Reference("deckChangePanel", &DeckPanel::deckChangePanel)
            .References("deckButtons", &DeckPanel::deckButtons)
            .References("deckCards", &DeckPanel::deckCards)
            .Reference("avgText", &DeckPanel::avgText)
            .Field("localize", &DeckPanel::localize);
    });
    registry.Register<SortPanel>("SortPanel", [](FieldTable<SortPanel>& table) {
        table.Reference("notUseCardCountText", &SortPanel::notUseCardCountText)
            .Reference("sortButton", &SortPanel::sortButton)
            .Reference("sortText", &SortPanel::sortText)
            .Field("localize", &SortPanel::localize);
    });
    registry.Register<CardListCellView>("CardListCellView", [](FieldTable<CardListCellView>& table) {
        table.References("rowCellViews", &CardListCellView::rowCellViews);
    });
    registry.Register<CardSelectCellView>("CardSelectCellView", [](FieldTable<CardSelectCellView>& table) {
        table.Reference("editCard", &CardSelectCellView::editCard)
            .Reference("tapButton", &CardSelectCellView::tapButton);
    });
    registry.Register<ButtonArea>("ButtonArea", [](FieldTable<ButtonArea>& table) {
        table.Reference("detailButton", &ButtonArea::detailButton)
            .Reference("addButton", &ButtonArea::addButton)
            .Reference("removeButton", &ButtonArea::removeButton);
    });
}

} // namespace

// The screen name is also the one the footer loads and compares with the active scene, so the two
// must stay equal.
const ScreenRegistration DeckScene::Registration{"DeckScene", "Prefabs/Scenes/DeckScene", screens::HomeChrome,
                                                 ScreenRegistration::Banner::Shown,
                                                 &RegisterDeckSceneComponents};
