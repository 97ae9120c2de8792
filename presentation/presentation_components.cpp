/*
 * Ties the names used in templates to behaviour types, and field names to the members they set.
 * Each Register call handles one type, with a callback that fills its field table where there are
 * fields to set. The fade, monster and talk parts add their own entries through the calls at the
 * end.
 */
#include "presentation/presentation_components.h"

#include "engine/templates/component_registry.h"
#include "presentation/ads/local_ad_banner.h"
#include "presentation/fade/fade_components.h"
#include "presentation/monster/monster_components.h"
#include "presentation/talk/talk_dialog.h"
#include "presentation/ui/camera_size_updater.h"
#include "presentation/ui/override_sprite.h"
#include "presentation/ui/safe_area_panel.h"
#include "presentation/ui/world_width_panel.h"

void RegisterPresentationComponents(engine::templates::ComponentRegistry& registry) {
    using engine::templates::FieldTable;
    // Registered by name alone, with no fields to set from a template.
    registry.Register<SafeAreaPanel>("SafeAreaPanel");
    registry.Register<WorldWidthPanel>("WorldWidthPanel", [](FieldTable<WorldWidthPanel>& table) {
        // The string is what templates use, so renaming the member does not rename it there.
        table.Field("worldWidth", &WorldWidthPanel::worldWidth);
    });
    registry.Register<CameraSizeUpdater>("CameraSizeUpdater", [](FieldTable<CameraSizeUpdater>& table) {
        table.Field("_baseType", &CameraSizeUpdater::_baseType)
            .Field("_baseWidth", &CameraSizeUpdater::_baseWidth)
            .Field("_baseHeight", &CameraSizeUpdater::_baseHeight)
            .Field("_pixelPerUnit", &CameraSizeUpdater::_pixelPerUnit)
            .Field("_isAlwaysUpdate", &CameraSizeUpdater::_isAlwaysUpdate);
    });
    registry.Register<OverrideSprite>("OverrideSprite", [](FieldTable<OverrideSprite>& table) {
        // Plain settings are bound with Field, but this texture with Media and the banner's button
        // with Reference.
        table.Media("texture", &OverrideSprite::texture);
    });
    registry.Register<LocalAdBanner>("LocalAdBanner", [](FieldTable<LocalAdBanner>& table) {
        table.Reference("bannerButton", &LocalAdBanner::bannerButton);
    });
    RegisterFadeComponents(registry);
    RegisterMonsterComponents(registry);
    TalkDialog::Registration.registerComponents(registry);
}
