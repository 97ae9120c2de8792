/*
 * Decides a battle by a random draw against the fitted win chance, or by running the simulator
 * when no fit was given. Only simulated battles are kept as samples.
 */
#include "tools/balance/battle_judge.h"

#include "tools/battle/battle_simulator.h"

#include <stdexcept>

namespace tools::balance {

namespace {

constexpr double BattleSeconds = 300;

} // namespace

BattleJudge::BattleJudge(std::optional<WinFit> fit, std::uint32_t seed) : fit_(fit), random_(seed) {}

bool BattleJudge::Decide(const BattleCall& call) {
    if (fit_) {
        // The draw lies in [0, 1), so a chance of 0 never wins and a chance of 1 always does.
        const double chance =
            fit_->Chance(call.logValueRatio, call.playerCastleLevel - call.enemyCastleLevel);
        return std::uniform_real_distribution<double>(0, 1)(random_) < chance;
    }
    // Each battle takes the next seed, so the same calls in the same order repeat the same
    // results.
    const bool won = Simulate(call, random_());
    simulated_.push_back({call.logValueRatio, call.playerCastleLevel - call.enemyCastleLevel, won});
    return won;
}

bool BattleJudge::Simulate(const BattleCall& call, std::uint32_t seed) {
    battle::BattleScenario scenario;
    scenario.playerCastleLevel = call.playerCastleLevel;
    scenario.enemyCastleLevel = call.enemyCastleLevel;
    scenario.playerDeck = call.deck;
    scenario.enemyCastleMaster = call.castleAddress;
    scenario.playerBot = true;
    scenario.duration = BattleSeconds;
    scenario.seed = seed;
    battle::BattleSimulator simulator(std::move(scenario), nullptr);
    std::string error;
    const auto outcome = simulator.Run(error);
    // Throwing keeps a battle that could not run from being recorded as a loss.
    if (!outcome) {
        throw std::runtime_error("a stage battle cannot be simulated: " + error);
    }
    return outcome->result == "win";
}

} // namespace tools::balance
