#pragma once

#include <string_view>

namespace engine {
class World;
}

namespace app {

// "TalkDialog" plays the first battle's help on a new game; "MonsterDialog:NAME" opens the detail
// window of that monster at level 7 (its first-time help already seen). False for any other name.
bool OpenSampleTalk(engine::World& world, std::string_view dialog);

} // namespace app
