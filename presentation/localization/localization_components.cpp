/*
 * Registers the two localised text components, each exposing its language list to templates.
 */
#include "presentation/localization/localization_components.h"

#include "engine/templates/component_registry.h"
#include "presentation/localization/message_text_localization.h"
#include "presentation/localization/title_text_localization.h"

void RegisterLocalizationComponents(engine::templates::ComponentRegistry& registry) {
    using engine::templates::FieldTable;
    registry.Register<TitleTextLocalization>(
        "TitleTextLocalization", [](FieldTable<TitleTextLocalization>& table) {
            // The list's element type differs, LangTitle here and LangMessage below, so each
            // component needs its own field table.
            table.Field("localization", &TitleTextLocalization::localization);
        });
    registry.Register<MessageTextLocalization>(
        "MessageTextLocalization", [](FieldTable<MessageTextLocalization>& table) {
            table.Field("localization", &MessageTextLocalization::localization);
        });
}
