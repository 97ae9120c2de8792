#pragma once

namespace engine::templates {
class ComponentRegistry;
}

// The shared monster widgets, the monster dialog and the badge under their template names.
void RegisterMonsterComponents(engine::templates::ComponentRegistry& registry);
