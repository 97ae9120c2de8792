#pragma once

namespace engine::templates {
class ComponentRegistry;
}

// The texts that follow the current language, under their template names.
void RegisterLocalizationComponents(engine::templates::ComponentRegistry& registry);
