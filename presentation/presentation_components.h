#pragma once

namespace engine::templates {
class ComponentRegistry;
}

// The presentation behaviours templates name: the screen fit (SafeAreaPanel, CameraSizeUpdater,
// OverrideSprite), the cross-promotion banner, the spotlight, the monster widgets and dialog, and the talk
// dialog. Added to the registry at start-up and by the content validator; the common dialogs are
// RegisterDialogComponents'.
void RegisterPresentationComponents(engine::templates::ComponentRegistry& registry);
