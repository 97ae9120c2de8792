#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tools::battle {

// A player at one stage of the campaign: the starter deck at a level, the castle at a level.
struct StagePlayer {
    int stage = 1;
    int monsterLevel = 1;
    int castleLevel = 1;

    // The levels a player who levels monsters and buildings along the way has reached there.
    static StagePlayer At(int stage);
};

struct StageBattleOutcome {
    bool win = false;
    // Battle seconds from the first frame to the castle's fall (or the time-out).
    double seconds = 0;
};

// Plays one stage battle with the real battle scene of the installed content, headless, over a new
// saved game with the starter deck. The bot taps the cheapest card the points cover, just in front
// of its own castle, whenever no summon is under way.
std::optional<StageBattleOutcome> PlayStageBattle(const StagePlayer& player, std::uint32_t seed,
                                                  std::string& error);

struct StageRow {
    StagePlayer player;
    int battles = 0;
    int wins = 0;
    double medianSeconds = 0;
};

// The stages' rows over the seeds 1 to seeds.
std::vector<StageRow> StageTable(const std::vector<int>& stages, int seeds, std::string& error);

} // namespace tools::battle
