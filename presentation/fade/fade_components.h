#pragma once

namespace engine::templates {
class ComponentRegistry;
}

// The spotlight's behaviour under its template name.
void RegisterFadeComponents(engine::templates::ComponentRegistry& registry);
