#pragma once

#include <functional>

namespace engine {
class World;
}

namespace presentation {

// Points the developer alert of Util::ErrorLog at an alert in the world, whose closing runs quit.
// The world must outlive the run (a new run clears it).
void ShowDeveloperAlerts(engine::World& world, std::function<void()> quit);

} // namespace presentation
