#pragma once

namespace engine::templates {
class ComponentRegistry;
}

// The dialog base, the common dialogs and the localised texts their templates carry, added to the
// registry at start-up and by the validator.
void RegisterDialogComponents(engine::templates::ComponentRegistry& registry);
