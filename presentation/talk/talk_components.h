#pragma once

namespace engine::templates {
class ComponentRegistry;
}

// The talk dialog under its template name.
void RegisterTalkComponents(engine::templates::ComponentRegistry& registry);
