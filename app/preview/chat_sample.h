#pragma once

#include "state/text/localization.h"

#include <string_view>

namespace engine {
class World;
}

namespace app {

// "ChatDialog" opens the chat of a new player (the name prompt first) over a room of its own on
// the embedded backend in a temporary folder, where three other players have posted in the
// preview's language. False for any other name.
bool OpenSampleChat(engine::World& world, std::string_view dialog, Language language);

} // namespace app
