#pragma once

#include <string_view>

namespace engine {

// An engine error a developer must see (a scene that does not exist, a bad parent); the game
// carries on unchanged.
void DevLogError(std::string_view text);

} // namespace engine
