/*
 * Registers the Dialog base under its own name, then lets each entry of CommonDialogs register its
 * components, and ends with the localisation ones. A dialog added to that list needs no change
 * here.
 */
#include "presentation/dialog/dialog_components.h"

#include "engine/templates/component_registry.h"
#include "presentation/dialog/dialog_catalogue.h"
#include "presentation/dialog/dialog_fields.h"
#include "presentation/localization/localization_components.h"

void RegisterDialogComponents(engine::templates::ComponentRegistry& registry) {
    registry.Register<Dialog>("Dialog",
                              [](engine::templates::FieldTable<Dialog>& table) { DialogFields(table); });
    for (const DialogRegistration* dialog : CommonDialogs) {
        dialog->registerComponents(registry);
    }
    RegisterLocalizationComponents(registry);
}
