/*
 * Ties the main screen and the components it needs to the names used by the engine's templates.
 * The static Registration at the end carries a pointer to the registering function, so the work is
 * done when that function is called with a registry, not when the object is built. That one call
 * covers the screen, its chest list and cells, and the three dialogs' own registrations, which in
 * turn add their components.
 */
#include "engine/templates/component_registry.h"
#include "screens/home/fotter_panel.h"
#include "screens/home/home_chrome.h"
#include "screens/main/buy_chest_dialog.h"
#include "screens/main/chest_cell_view.h"
#include "screens/main/chest_scroller.h"
#include "screens/main/main_scene.h"
#include "screens/ranking/ranking_deck_dialog.h"
#include "screens/ranking/ranking_dialog.h"

namespace {

// Each Register call passes a component's name and a lambda that fills its field table. The
// lambdas capture nothing, so the function depends on its registry argument and on the static
// registrations it reads.
void RegisterMainSceneComponents(engine::templates::ComponentRegistry& registry) {
    registry.Register<MainScene>("MainScene", [](engine::templates::FieldTable<MainScene>& table) {
        // Each entry pairs a text key with a member pointer. The compiler checks the member but
        // not the key, so renaming a member leaves its key as it was, and a mistyped key still
        // compiles. The odd spelling in "fotterPanel" is part of the key.
        table.Reference("castleLevelText", &MainScene::castleLevelText)
            .Reference("castleNameText", &MainScene::castleNameText)
            .Reference("expBar", &MainScene::expBar)
            .Reference("expText", &MainScene::expText)
            .Reference("attacksText", &MainScene::attacksText)
            .Reference("rankingButton", &MainScene::rankingButton)
            .Reference("dailyEventButton", &MainScene::dailyEventButton)
            .Reference("dailyEventDoneImage", &MainScene::dailyEventDoneImage)
            .Reference("goBattleButton", &MainScene::goBattleButton)
            .Reference("skipBattleButton", &MainScene::skipBattleButton)
            .Reference("limitAttackCountText", &MainScene::limitAttackCountText)
            .Reference("recoveryLimitAttackCountPanel", &MainScene::recoveryLimitAttackCountPanel)
            .Reference("recoveryLimitAttackCountText", &MainScene::recoveryLimitAttackCountText)
            .Reference("chestRenderArea", &MainScene::chestRenderArea)
            .Reference("fotterPanel", &MainScene::fotterPanel)
            .Field("localize", &MainScene::localize)
            .Document("mainMusicReference", &MainScene::mainMusicReference)
            .Reference("mineButton", &MainScene::mineButton)
            .Reference("mineImage", &MainScene::mineImage)
            .Reference("mineValueText", &MainScene::mineValueText)
            .Reference("templeButton", &MainScene::templeButton)
            .Reference("templeImage", &MainScene::templeImage)
            .Reference("templeValueText", &MainScene::templeValueText)
            .Reference("chatButton", &MainScene::chatButton)
            .Reference("chatImage", &MainScene::chatImage)
            .Reference("castleImage", &MainScene::castleImage);
    });
    // The chest list and its cell are separate components with their own tables; the list's
    // chestCellView entry is a Document, not a Reference to a cell.
    registry.Register<ChestScroller>("ChestScroller",
                                     [](engine::templates::FieldTable<ChestScroller>& table) {
                                         table.Documents("chestMasters", &ChestScroller::chestMasters)
                                             .Document("chestCellView", &ChestScroller::chestCellView);
                                     });
    registry.Register<ChestCellView>("ChestCellView",
                                     [](engine::templates::FieldTable<ChestCellView>& table) {
                                         table.Reference("chestImage", &ChestCellView::chestImage)
                                             .Reference("chestPriceText", &ChestCellView::chestPriceText)
                                             .Document("chestsSpriteAtlas", &ChestCellView::chestsSpriteAtlas)
                                             .Reference("button", &ChestCellView::button)
                                             .Reference("lockPanel", &ChestCellView::lockPanel)
                                             .Field("localize", &ChestCellView::localize);
                                     });
    // The ranking dialogs define their Registration objects in other source files, and C++ fixes
    // no order for building such objects across files. Reading them here, inside the function,
    // puts that off until the function is called.
    BuyChestDialog::Registration.registerComponents(registry);
    RankingDialog::Registration.registerComponents(registry);
    // Needed beside the line above: RankingDialog's registration adds its row component but not
    // this dialog, which a row's button opens.
    RankingDeckDialog::Registration.registerComponents(registry);
}

} // namespace

// The function is passed by address and has internal linkage, so other source files reach it only
// through this object.
const ScreenRegistration MainScene::Registration{"MainScene", "Prefabs/Scenes/MainScene", screens::HomeChrome,
                                                 ScreenRegistration::Banner::Shown,
                                                 &RegisterMainSceneComponents};
