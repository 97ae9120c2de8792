#pragma once

#include <string_view>

namespace engine {
class World;
}

namespace app {

// The home screens' dialogs over a sample game: "DailyEventDialog" (an event under way, one to
// claim, one claimed), "RewardMonsterDialog" (three skeleton archers), "LevelUpDialog" (the castle reaching
// level 2) and "BuyGoldDialog" (the packs at stage 7). False for any other name.
bool OpenSampleHomeDialog(engine::World& world, std::string_view dialog);

} // namespace app
