#pragma once

#include "tools/balance/win_fit.h"
#include "tools/battle/battle_scenario.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace tools::balance {

// One stage battle to decide: the enemy castle drawn for the stage, both castle levels, the
// player's deck, and the log of the deck's value per point over the castle's strength per point.
struct BattleCall {
    std::string castleAddress;
    int playerCastleLevel = 1;
    int enemyCastleLevel = 1;
    std::vector<battle::BattleScenario::Card> deck;
    double logValueRatio = 0;
};

// Decides stage battles, either each in the battle simulator (its player bot summons the deck in
// turn on the simulator's open field while the enemy castle summons its groups by the game's own
// rule), or by a win curve fitted to such battles.
class BattleJudge {
public:
    BattleJudge(std::optional<WinFit> fit, std::uint32_t seed);

    bool Decide(const BattleCall& call);
    long SimulatedBattles() const { return static_cast<long>(simulated_.size()); }
    // The battles fought in the simulator, as samples for a win curve.
    const std::vector<FitSample>& Simulated() const { return simulated_; }

    // One battle in the simulator; true when the player wins.
    static bool Simulate(const BattleCall& call, std::uint32_t seed);

private:
    std::optional<WinFit> fit_;
    std::mt19937 random_;
    std::vector<FitSample> simulated_;
};

} // namespace tools::balance
