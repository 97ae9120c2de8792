#pragma once

namespace engine::templates {
class ComponentRegistry;
}

namespace screens {

// The home screens' behaviours templates name, added to the registry at start-up and by the
// content validator.
void RegisterScreenComponents(engine::templates::ComponentRegistry& registry);

} // namespace screens
