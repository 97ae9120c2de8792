#pragma once

namespace engine::templates {

class ComponentRegistry;

// The engine's own component types under their template names (Canvas, Image, Text, Button, ...).
void RegisterEngineComponents(ComponentRegistry& registry);

} // namespace engine::templates
