#pragma once

#include <span>

struct DialogRegistration;
struct ScreenRegistration;

namespace engine::templates {
class ComponentRegistry;
}

namespace app {

// Adds every behaviour of the game that templates name, folder by folder, to the registry. The
// game calls it at start-up and the content validator before it checks the templates.
void RegisterGameComponents(engine::templates::ComponentRegistry& registry);

// Every dialog of the game, with where its template lives.
std::span<const DialogRegistration* const> GameDialogs();

} // namespace app
