/*
 * Looks component types up by template name or by a live component's class. The shared registry is
 * built on first use, with the engine's own types already in it.
 */
#include "engine/templates/component_registry.h"

#include "engine/templates/engine_components.h"

namespace engine::templates {

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    const auto found = types_.find(name);
    return found != types_.end() ? &found->second : nullptr;
}

const ComponentType* ComponentRegistry::TypeOf(const Component& component) const {
    // typeid gives the exact class, so a subclass needs its own registration to be found.
    const auto found = names_.find(std::type_index(typeid(component)));
    return found != names_.end() ? Find(found->second) : nullptr;
}

ComponentRegistry& GetComponentRegistry() {
    static ComponentRegistry registry = [] {
        ComponentRegistry engineTypes;
        RegisterEngineComponents(engineTypes);
        return engineTypes;
    }();
    return registry;
}

} // namespace engine::templates
