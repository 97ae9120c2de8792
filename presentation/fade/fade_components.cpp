/*
 * Registers PartialFade under its template name and binds the focusMaterial field, so that
 * templates can carry the behaviour and set its material.
 */
#include "presentation/fade/fade_components.h"

#include "engine/templates/component_registry.h"
#include "presentation/fade/partial_fade.h"

void RegisterFadeComponents(engine::templates::ComponentRegistry& registry) {
    using engine::templates::FieldTable;
    registry.Register<PartialFade>("PartialFade", [](FieldTable<PartialFade>& table) {
        table.Field("focusMaterial", &PartialFade::focusMaterial);
    });
}
