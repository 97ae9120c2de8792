#pragma once

namespace engine::templates {
class ComponentRegistry;
}

// The presentation behaviours templates name (SafeAreaPanel, CameraSizeUpdater, OverrideSprite),
// added to the registry at start-up and by the content validator.
void RegisterPresentationComponents(engine::templates::ComponentRegistry& registry);
