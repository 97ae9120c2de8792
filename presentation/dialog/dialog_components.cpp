#include "presentation/dialog/dialog_components.h"

#include "engine/templates/component_registry.h"
#include "presentation/dialog/dialog.h"
#include "presentation/dialog/dialog_fields.h"

void RegisterDialogComponents(engine::templates::ComponentRegistry& registry) {
    using engine::templates::FieldTable;
    registry.Register<Dialog>("Dialog", [](FieldTable<Dialog>& table) { DialogFields(table); });
}
