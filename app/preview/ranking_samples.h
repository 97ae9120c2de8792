#pragma once

#include <string_view>

namespace engine {
class World;
}

namespace app {

// Opens the ranking board ("RankingDialog") or a rival's deck ("RankingDeckDialog") over a sample
// board: a player at stage 12 among posters with short and long names, beaten and beating. False
// for another name.
bool OpenSampleRanking(engine::World& world, std::string_view dialog);

} // namespace app
