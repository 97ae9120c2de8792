#pragma once

namespace engine {
class World;
}

namespace presentation {

// The rules' requests for a first-time help play its talk in this world. The world must outlive
// the run (a new run clears the hook).
void RegisterHelpHooks(engine::World& world);

} // namespace presentation
