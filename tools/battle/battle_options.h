#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools::battle {

// What castle-cards-battle is asked to do: one scenario, or the stage table over seeds.
struct BattleOptions {
    static constexpr int MaxSeeds = 10'000;

    std::string scenario;
    std::vector<int> stages;
    int seeds = 20;
    std::string logPath;
    std::optional<std::filesystem::path> content;
};

struct ParsedBattleOptions {
    std::optional<BattleOptions> options;
    // What is wrong with the command line, when it asks for nothing runnable.
    std::string error;
};

inline constexpr std::string_view BattleUsage =
    "usage: castle-cards-battle SCENARIO.json [--log EVENTS.jsonl] [--content DIR]\n"
    "       castle-cards-battle --stages 1,5,10 [--seeds 20] [--content DIR]\n";

// The arguments after the program's name. Stages are whole numbers from 0 to the last stage a
// pack may have, seeds a whole number from 1 to MaxSeeds.
ParsedBattleOptions ParseBattleOptions(const std::vector<std::string_view>& arguments);

} // namespace tools::battle
