#pragma once

#include "tools/battle/battle_scenario.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace tools::battle {

struct BattleOutcome {
    // "win", "lose" or "timeout" (a time-out destroys the player's castle, so it is a defeat).
    std::string result;
    std::uint64_t endFrame = 0;
    // Over the castles' and every unit's hit points and places at the end.
    std::uint64_t stateHash = 0;
    // Asset handles still open once the battle has let go of everything (0 expected).
    std::size_t openHandles = 0;
    std::size_t events = 0;
};

// Runs one scenario headless in a world of its own, with the installed asset system's content,
// writing the event log as JSON lines (summons, attacks, damage, deaths, samples each second).
class BattleSimulator {
public:
    BattleSimulator(BattleScenario scenario, std::ostream* eventLog);

    // Nothing, with the reason, when the map or a card cannot be used.
    std::optional<BattleOutcome> Run(std::string& error);

private:
    BattleScenario scenario_;
    std::ostream* eventLog_;
};

} // namespace tools::battle
