// castle-cards-balance [--seeds N] [--first-seed S] [--judge fit|simulator] [--calibration N]
// [--fit BIAS,RATIO,LEVEL] [--counts-per-day C] [--max-days D] [--content DIR]: plays the campaign
// with the player model over N seeds and prints, per stage, where the player stands on arriving
// there and the win rate there, then the balance goals. Battles are decided by a win curve fitted
// to N simulated battles (or given), or each one in the simulator.
#include "state/masters/castle_data_master.h"
#include "state/models/castle.h"
#include "state/models/game_data.h"
#include "tools/balance/balance_session.h"
#include "tools/balance/campaign_table.h"
#include "tools/balance/fit_calibration.h"
#include "tools/balance/player_model.h"
#include "tools/balance/weapon_times.h"
#include "tools/strength_figures.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace tools::balance;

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

} // namespace

int main(int argc, char** argv) {
    std::map<std::string, int, std::less<>> numbers = {{"--seeds", 20},
                                                       {"--first-seed", 1},
                                                       {"--calibration", 240},
                                                       {"--counts-per-day", 48},
                                                       {"--max-days", 120}};
    std::optional<WinFit> fit = WinFit{};
    bool simulateAll = false;
    std::filesystem::path content = CASTLE_CARDS_CONTENT_DIR;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--content") {
            content = argv[i + 1];
        } else if (option == "--judge") {
            simulateAll = std::string_view(argv[i + 1]) == "simulator";
        } else if (option == "--fit") {
            numbers["--calibration"] = 0;
            std::sscanf(argv[i + 1], "%lf,%lf,%lf", &fit->bias, &fit->perLogRatio, &fit->perCastleLevel);
        } else if (const auto found = numbers.find(option); found != numbers.end()) {
            found->second = std::stoi(argv[i + 1]);
        } else {
            std::cerr << "castle-cards-balance: unknown option " << option << '\n';
            return 2;
        }
    }
    if (argc % 2 == 0) {
        std::cerr << "usage: castle-cards-balance [--seeds N] [--first-seed S] [--judge fit|simulator] "
                     "[--calibration N] [--fit BIAS,RATIO,LEVEL] [--counts-per-day C] [--max-days D] "
                     "[--content DIR]\n";
        return 2;
    }
    if (simulateAll) {
        fit.reset();
    } else if (numbers["--calibration"] > 0) {
        BalanceSession session(content);
        const auto samples = SampleBattles(session, numbers["--calibration"], 12345u);
        fit = WinFit::Fit(samples);
        std::printf(
            "win curve from %zu simulated battles: bias %.3f, per log value ratio %.3f, per castle level "
            "%.3f (log-loss %.3f, %.0f %% called right)\n",
            samples.size(), fit->bias, fit->perLogRatio, fit->perCastleLevel, fit->LogLoss(samples),
            100 * fit->Accuracy(samples));
    }
    const PlayerHabits habits{numbers["--counts-per-day"], 2, numbers["--max-days"]};
    std::vector<CampaignLog> campaigns;
    std::vector<StageFigures> figures;
    long simulated = 0;
    for (int seed = numbers["--first-seed"]; seed < numbers["--first-seed"] + numbers["--seeds"]; ++seed) {
        BalanceSession session(content);
        if (figures.empty()) {
            figures = FiguresOf(session);
        }
        BattleJudge judge(fit, static_cast<std::uint32_t>(seed) * 7919u);
        PlayerModel player(session, judge, habits, static_cast<std::uint32_t>(seed));
        campaigns.push_back(player.Play());
        simulated += judge.SimulatedBattles();
        std::cerr << "seed " << seed << ": " << campaigns.back().days << " days, " << campaigns.back().battles
                  << " battles (" << judge.SimulatedBattles() << " simulated)\n";
    }
    const CampaignTable table(std::move(campaigns), std::move(figures));
    table.PrintStages(std::cout);
    std::cout << '\n' << simulated << " battles run in the simulator\n";
    return table.PrintGoals(std::cout) ? 0 : 1;
}
