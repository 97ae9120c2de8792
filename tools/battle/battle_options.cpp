/*
 * Turns the command line into either a complete set of options or a single error text. One pass
 * reads the arguments, with WholeNumber and StageList judging the numeric values, and the checks
 * after the loop reject options that do not go together. Parsing stops at the first error, and no
 * partly filled options are returned.
 */
#include "tools/battle/battle_options.h"

#include "state/masters/castle_data_master.h"

#include <charconv>

namespace tools::battle {
namespace {

// A short quote of an argument for a message: an argument may be of any length.
std::string Quoted(std::string_view text) {
    constexpr std::size_t MaxQuoted = 40;
    return "\"" + std::string(text.substr(0, MaxQuoted)) + (text.size() > MaxQuoted ? "...\"" : "\"");
}

// The whole text must be the number: "20x" stops before the end and fails, as do an empty text, a
// leading space or plus sign, and a value too large for int.
std::optional<int> WholeNumber(std::string_view text, int min, int max) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, value);
    if (text.empty() || failure != std::errc{} || stop != end || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

// One bad piece rejects the whole list, including the empty piece in "1,,5" or after a trailing
// comma. Order and duplicates are kept as written.
std::optional<std::vector<int>> StageList(std::string_view text) {
    std::vector<int> stages;
    while (true) {
        const std::size_t comma = text.find(',');
        const auto stage = WholeNumber(text.substr(0, comma), 0, CastleDataMaster::MaxStage);
        if (!stage) {
            return std::nullopt;
        }
        stages.push_back(*stage);
        if (comma == std::string_view::npos) {
            return stages;
        }
        text.remove_prefix(comma + 1);
    }
}

} // namespace

ParsedBattleOptions ParseBattleOptions(const std::vector<std::string_view>& arguments) {
    BattleOptions options;
    bool seedsGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const bool valued =
            argument == "--stages" || argument == "--seeds" || argument == "--log" || argument == "--content";
        // Checked before any branch runs, so each arguments[++i] below stays inside the list.
        if (valued && i + 1 == arguments.size()) {
            return {std::nullopt, std::string(argument) + " needs a value"};
        }
        if (argument == "--stages") {
            const auto stages = StageList(arguments[++i]);
            if (!stages) {
                return {std::nullopt, "--stages needs stages from 0 to " +
                                          std::to_string(CastleDataMaster::MaxStage) +
                                          " separated by commas, not " + Quoted(arguments[i])};
            }
            options.stages = *stages;
        } else if (argument == "--seeds") {
            const auto seeds = WholeNumber(arguments[++i], 1, BattleOptions::MaxSeeds);
            if (!seeds) {
                return {std::nullopt, "--seeds needs a whole number from 1 to " +
                                          std::to_string(BattleOptions::MaxSeeds) + ", not " +
                                          Quoted(arguments[i])};
            }
            options.seeds = *seeds;
            // Needed because a typed "--seeds 20" equals the default and could not be told apart
            // later.
            seedsGiven = true;
        } else if (argument == "--log") {
            options.logPath = arguments[++i];
        } else if (argument == "--content") {
            // Only one positional argument is taken: a second one finds the scenario already set
            // and falls through to the error, as does an unknown option.
            options.content = std::filesystem::path(arguments[++i]);
        } else if (!argument.starts_with('-') && options.scenario.empty()) {
            options.scenario = argument;
        } else {
            return {std::nullopt, "unexpected argument " + Quoted(argument)};
        }
    }
    // Equal means both are missing or both are given; exactly one of the two must be present.
    if (options.scenario.empty() == options.stages.empty()) {
        return {std::nullopt, "give either a scenario or --stages"};
    }
    if (!options.stages.empty() && !options.logPath.empty()) {
        return {std::nullopt, "--log goes with a scenario"};
    }
    if (!options.scenario.empty() && seedsGiven) {
        return {std::nullopt, "--seeds goes with --stages"};
    }
    return {std::move(options), {}};
}

} // namespace tools::battle
