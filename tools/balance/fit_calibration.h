#pragma once

#include "tools/balance/win_fit.h"

#include <cstdint>
#include <vector>

namespace tools::balance {

class BalanceSession;

// Battles for the win curve, fought in the simulator: a random stage and one of its enemy castles,
// a deck of monsters met by then at levels that bring its value near the castle's strength, and a
// castle up to three levels either side of the enemy's.
std::vector<FitSample> SampleBattles(BalanceSession& session, int count, std::uint32_t seed);

} // namespace tools::balance
