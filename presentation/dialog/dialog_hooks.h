#pragma once

#include <functional>

namespace engine {
class World;
}

namespace presentation {

// Points the notices the earlier layers ask for at the dialogs in the world: the saved game's
// confirmations and alerts, the prayer rewards of the per-frame driver and the developer alert of
// Util::ErrorLog, whose closing runs quit. The world must outlive the run (a new run clears them).
void RegisterDialogHooks(engine::World& world, std::function<void()> quit);

} // namespace presentation
