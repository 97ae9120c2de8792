#pragma once

namespace engine::templates {
class ComponentRegistry;
}

// The dialog behaviours templates name, added to the registry at start-up and by the validator.
void RegisterDialogComponents(engine::templates::ComponentRegistry& registry);
