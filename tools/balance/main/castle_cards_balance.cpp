// castle-cards-balance [--seeds N] [--first-seed S] [--judge fit|simulator] [--calibration N]
// [--fit BIAS,RATIO,LEVEL] [--counts-per-day C] [--max-days D] [--write-logs DIR] [--read-logs DIR]
// [--duels SEEDS] [--content DIR]: plays the campaign with the player model over N seeds and prints, per
// stage, where the player stands on arriving there and the win rate there, then the balance goals. Battles
// are decided by a win curve fitted to N simulated battles (or given), or each one in the simulator.
// Campaigns written by several runs with --write-logs are tabled together with --read-logs; --duels
// first fights every rare and super-rare card against the normals of its role at equal points.
#include "state/masters/castle_data_master.h"
#include "state/models/castle.h"
#include "state/models/game_data.h"
#include "tools/balance/balance_session.h"
#include "tools/balance/campaign_log_json.h"
#include "tools/balance/campaign_table.h"
#include "tools/balance/card_duel.h"
#include "tools/balance/fit_calibration.h"
#include "tools/balance/player_model.h"
#include "tools/balance/weapon_times.h"
#include "tools/strength_figures.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace tools::balance;

// Stage 0 and the highest stage are both included, so the index in the result is the stage number.
// Without a castle master the result is empty.
std::vector<StageFigures> FiguresOf(BalanceSession& session) {
    std::vector<StageFigures> figures;
    const auto& data = session.Data().castle.Master();
    if (data == nullptr) {
        return figures;
    }
    WeaponTimes times;
    for (int stage = 0; stage <= data->MaxEnemyLevel(); ++stage) {
        figures.push_back({tools::StageCastleLevel(*data, stage),
                           tools::StageStrengthPerPoint(*data, stage, times.Lookup())});
    }
    return figures;
}

// Both callers pass the samples the curve was fitted to, so the log-loss and the share called
// right tell how well it describes those battles, not how it would do on new ones.
void PrintFit(const char* source, const WinFit& fit, const std::vector<FitSample>& samples) {
    std::printf("win curve from %zu %s: bias %.3f, per log value ratio %.3f, per castle level %.3f "
                "(log-loss %.3f, %.0f %% called right)\n",
                samples.size(), source, fit.bias, fit.perLogRatio, fit.perCastleLevel, fit.LogLoss(samples),
                100 * fit.Accuracy(samples));
}

// The integer options are keyed by their own names, so Parse accepts a new one as soon as it has a
// default here. The transparent comparator lets it look them up by string_view.
struct Options {
    std::map<std::string, int, std::less<>> numbers = {{"--seeds", 20},        {"--first-seed", 1},
                                                       {"--calibration", 240}, {"--counts-per-day", 48},
                                                       {"--max-days", 120},    {"--duels", 0}};
    std::filesystem::path content = CASTLE_CARDS_CONTENT_DIR;
    // Holds a curve from the start so that --fit can write into it; PlayCampaigns empties it when
    // the simulator is to judge.
    std::optional<WinFit> fit = WinFit{};
    bool simulateAll = false;
    std::filesystem::path writeLogs;
    std::filesystem::path readLogs;
};

bool Parse(int argc, char** argv, Options& options) {
    // Options come in pairs of name and value, so with the program's name the count is odd; an
    // even count means a value is missing.
    if (argc % 2 == 0) {
        return false;
    }
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        const char* value = argv[i + 1];
        if (option == "--content") {
            options.content = value;
        } else if (option == "--judge") {
            options.simulateAll = std::string_view(value) == "simulator";
        } else if (option == "--write-logs") {
            options.writeLogs = value;
        } else if (option == "--read-logs") {
            options.readLogs = value;
        } else if (option == "--fit") {
            // A given curve switches the calibration off, or PlayCampaigns would replace it.
            // Options apply from left to right, so a later --calibration above 0 brings the
            // fitting back.
            options.numbers["--calibration"] = 0;
            WinFit& fit = *options.fit;
            // For example 0.1,2,0.3 sets the bias to 0.1, the weight of the log value ratio to 2
            // and that of a castle level to 0.3. Fewer than three numbers are refused.
            if (std::sscanf(value, "%lf,%lf,%lf", &fit.bias, &fit.perLogRatio, &fit.perCastleLevel) != 3) {
                return false;
            }
        } else if (const auto found = options.numbers.find(option); found != options.numbers.end()) {
            found->second = std::atoi(value);
        } else {
            return false;
        }
    }
    return true;
}

// A file that does not parse, or that CampaignFromJson turns down, is named on the error stream
// and passed over; the table then covers the others.
std::vector<CampaignLog> ReadLogs(const std::filesystem::path& folder) {
    std::vector<CampaignLog> campaigns;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path());
        const auto record = nlohmann::json::parse(file, nullptr, false);
        if (auto log = record.is_discarded() ? std::nullopt : CampaignFromJson(record)) {
            campaigns.push_back(std::move(*log));
        } else {
            std::cerr << "castle-cards-balance: " << entry.path() << " is no campaign\n";
        }
    }
    return campaigns;
}

std::vector<CampaignLog> PlayCampaigns(Options& options) {
    auto& numbers = options.numbers;
    // The simulator's choice comes first: it drops even a curve given by --fit and spends no
    // battles on calibration.
    if (options.simulateAll) {
        options.fit.reset();
    } else if (numbers["--calibration"] > 0) {
        BalanceSession session(options.content);
        // The seed is fixed and does not follow --first-seed, so runs that share out the seeds of
        // one table are calibrated on the same draws.
        const auto samples = SampleBattles(session, numbers["--calibration"], 12345u);
        options.fit = WinFit::Fit(samples);
        PrintFit("simulated battles", *options.fit, samples);
    }
    const PlayerHabits habits{numbers["--counts-per-day"], 2, numbers["--max-days"]};
    std::vector<CampaignLog> campaigns;
    std::vector<FitSample> simulated;
    for (int seed = numbers["--first-seed"]; seed < numbers["--first-seed"] + numbers["--seeds"]; ++seed) {
        // A new session for each seed keeps the progress of one campaign out of the next. The
        // judge and the player get different seeds: for seed 2 they are 15838 and 2.
        BalanceSession session(options.content);
        BattleJudge judge(options.fit, static_cast<std::uint32_t>(seed) * 7919u);
        PlayerModel player(session, judge, habits, static_cast<std::uint32_t>(seed));
        campaigns.push_back(player.Play());
        simulated.insert(simulated.end(), judge.Simulated().begin(), judge.Simulated().end());
        std::cerr << "seed " << seed << ": " << campaigns.back().days << " days, " << campaigns.back().battles
                  << " battles (" << judge.SimulatedBattles() << " simulated)\n";
        if (!options.writeLogs.empty()) {
            std::filesystem::create_directories(options.writeLogs);
            // The seed names the file, so runs over separate seeds can share a folder:
            // --first-seed 21 --seeds 20 writes campaign-21.json to campaign-40.json. A repeated
            // seed replaces its file.
            std::ofstream(options.writeLogs / ("campaign-" + std::to_string(seed) + ".json"))
                << ToJson(campaigns.back()).dump();
        }
    }
    // This second fit is only printed and has no effect on the campaigns, which are already
    // played.
    if (!simulated.empty()) {
        PrintFit("battles of these campaigns", WinFit::Fit(simulated), simulated);
    }
    return campaigns;
}

} // namespace

// The exit status is 0 when the goals and the duels hold, 1 when any of them fails and 2 for wrong
// options.
int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::cerr << "usage: castle-cards-balance [--seeds N] [--first-seed S] [--judge fit|simulator] "
                     "[--calibration N] [--fit BIAS,RATIO,LEVEL] [--counts-per-day C] [--max-days D] "
                     "[--write-logs DIR] [--read-logs DIR] [--duels SEEDS] [--content DIR]\n";
        return 2;
    }
    std::vector<StageFigures> figures;
    // Stays true when no duels are asked for, so that they do not touch the exit status.
    bool duelsHold = true;
    {
        // This session ends with the block, before PlayCampaigns opens its own. RunDuels takes no
        // session but reads the engine's shared assets, so it is called while this one is open.
        BalanceSession session(options.content);
        figures = FiguresOf(session);
        if (options.numbers["--duels"] > 0) {
            duelsHold = PrintDuels(RunDuels({1, 10}, options.numbers["--duels"]), std::cout);
            std::cout << '\n';
        }
    }
    auto campaigns = options.readLogs.empty() ? PlayCampaigns(options) : ReadLogs(options.readLogs);
    std::printf("%zu campaigns\n", campaigns.size());
    const CampaignTable table(std::move(campaigns), std::move(figures));
    table.PrintStages(std::cout);
    std::cout << '\n';
    // PrintGoals stands before the && so that the goals are printed even when the duels have
    // failed.
    return table.PrintGoals(std::cout) && duelsHold ? 0 : 1;
}
