#pragma once

#include "state/text/localization.h"

#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace app {

// Opens one of the common dialogs, the credits or the ranking dialogs, (by class name) with sample texts in
// the language, the way the game fills it. False for a name it does not know.
bool OpenSampleDialog(engine::World& world, std::string_view dialog, Language language);

} // namespace app
