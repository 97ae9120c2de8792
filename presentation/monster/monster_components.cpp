/*
 * Tells the template registry which monster components exist and which of their members a template
 * may fill. Each Register call pairs a component name with a function that lists its members in a
 * FieldTable. Reference binds a single engine::Ref and References a vector of them, while atlas
 * names, which are strings, go through Document. MonsterDialog brings its own registration
 * function, called here with the same registry.
 */
#include "presentation/monster/monster_components.h"

#include "engine/templates/component_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "presentation/monster/badge_parts.h"
#include "presentation/monster/edit_card.h"
#include "presentation/monster/monster_dialog.h"
#include "presentation/monster/param_view.h"
#include "presentation/monster/params_cell_view.h"
#include "presentation/monster/params_scroll_view.h"
#include "presentation/monster/show_monster_card.h"

void RegisterMonsterComponents(engine::templates::ComponentRegistry& registry) {
    using engine::templates::FieldTable;
    // The quoted keys are separate from the C++ member names: renaming a member leaves templates
    // working as long as its string stays.
    registry.Register<BadgeParts>("BadgeParts", [](FieldTable<BadgeParts>& table) {
        table.Reference("text", &BadgeParts::text).Reference("badgeImage", &BadgeParts::badgeImage);
    });
    registry.Register<ShowMonsterCard>("ShowMonsterCard", [](FieldTable<ShowMonsterCard>& table) {
        table.Reference("monsterImage", &ShowMonsterCard::monsterImage)
            .Reference("monsterFrameImage", &ShowMonsterCard::monsterFrameImage)
            .Reference("monsterLevelText", &ShowMonsterCard::monsterLevelText)
            .Reference("monsterLevelPanel", &ShowMonsterCard::monsterLevelPanel)
            .Reference("costText", &ShowMonsterCard::costText)
            .Document("cardSpriteAtlas", &ShowMonsterCard::cardSpriteAtlas);
    });
    // EditCard and ShowMonsterCard each have their own cardSpriteAtlas, so changing one leaves the
    // other alone.
    registry.Register<EditCard>("EditCard", [](FieldTable<EditCard>& table) {
        table.Reference("container", &EditCard::container)
            .Reference("costText", &EditCard::costText)
            .Reference("faceImage", &EditCard::faceImage)
            .Reference("cardFrame", &EditCard::cardFrame)
            .Document("cardSpriteAtlas", &EditCard::cardSpriteAtlas)
            .Reference("levelText", &EditCard::levelText)
            .Reference("countText", &EditCard::countText)
            .Reference("countBarGameObject", &EditCard::countBarGameObject)
            .Reference("newMarkFlg", &EditCard::newMarkFlg)
            .Reference("tapButton", &EditCard::tapButton)
            .Reference("flyImage", &EditCard::flyImage);
    });
    // The kind member is not listed, since ParamView::Render sets it from the data it is given.
    registry.Register<ParamView>("ParamView", [](FieldTable<ParamView>& table) {
        table.Reference("container", &ParamView::container)
            .Reference("titleText", &ParamView::titleText)
            .Reference("valueText", &ParamView::valueText)
            .Reference("iconImage", &ParamView::iconImage)
            .Document("iconSpriteAtlas", &ParamView::iconSpriteAtlas);
    });
    registry.Register<ParamsCellView>("ParamsCellView", [](FieldTable<ParamsCellView>& table) {
        // The order of the references decides which stat each cell shows, since SetData counts
        // through them by index.
        table.References("rowCellViews", &ParamsCellView::rowCellViews);
    });
    // The dialog's field list lives beside the dialog, so a new field there needs no change here.
    MonsterDialog::Registration.registerComponents(registry);
    registry.Register<ParamsScrollView>("ParamsScrollView", [](FieldTable<ParamsScrollView>& table) {
        table.Document("cellViewPrefab", &ParamsScrollView::cellViewPrefab)
            .Reference("scrollView", &ParamsScrollView::scrollView)
            .Field("numberOfCellsPerRow", &ParamsScrollView::numberOfCellsPerRow);
    });
}
