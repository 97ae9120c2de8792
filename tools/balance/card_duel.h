#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tools::balance {

// A rare or super-rare card against the normals of its role (fliers, walkers, shooters) at equal
// level and equal summon points, fought in the simulator from both ends of the field.
struct DuelResult {
    std::string monster;
    std::string role;
    int level = 1;
    int points = 0;
    // Duels won, a time-out counting half.
    double share = 0;
};

// Every rare and super-rare monster of the installed content, at each level, over seeds duels a side.
std::vector<DuelResult> RunDuels(const std::vector<int>& levels, int seeds);
// The table and whether every card won at least half its duels.
bool PrintDuels(const std::vector<DuelResult>& results, std::ostream& out);

} // namespace tools::balance
