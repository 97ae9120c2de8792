// castle-cards-battle SCENARIO.json [--log EVENTS.jsonl] [--content DIR]: runs one battle headless
// and prints its result, end frame, final state hash and the asset handles left open.
// castle-cards-battle --stages 1,5,10 [--seeds 20] [--content DIR]: plays the real battle scene at
// each stage with the bot over the seeds and prints the win rate and median length per stage.
// Exits 2 with the usage for a bad command line or scenario, 1 when the battle or a write fails.
#include "engine/assets.h"
#include "engine/bounded_file.h"
#include "engine/bounded_json.h"
#include "state/masters/castle_data_master.h"
#include "tools/battle/battle_options.h"
#include "tools/battle/battle_simulator.h"
#include "tools/battle/stage_battle.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using tools::battle::BattleOptions;

// Scenarios are small; a flat map of points and spawns nests a few levels.
constexpr std::size_t MaxScenarioBytes = 4 << 20;
constexpr std::size_t MaxScenarioDepth = 8;

int Usage(const std::string& error) {
    std::cerr << "castle-cards-battle: " << error << '\n' << tools::battle::BattleUsage;
    return 2;
}

// The content's last stage; nothing (told) when it has no readable stage tables.
std::optional<int> LastStage() {
    const auto data = CastleDataMaster::LoadBuiltIn();
    if (data == nullptr) {
        std::cerr << "castle-cards-battle: the content has no readable stage tables\n";
        return std::nullopt;
    }
    return data->MaxEnemyLevel();
}

int PrintStageTable(const BattleOptions& options) {
    const std::optional<int> lastStage = LastStage();
    if (!lastStage) {
        return 1;
    }
    for (const int stage : options.stages) {
        if (stage > *lastStage) {
            return Usage("stage " + std::to_string(stage) + " is past the content's last stage, " +
                         std::to_string(*lastStage));
        }
    }
    std::string error;
    const auto rows = tools::battle::StageTable(options.stages, options.seeds, error);
    if (rows.empty()) {
        std::cerr << "castle-cards-battle: " << error << '\n';
        return 1;
    }
    std::printf("| stage | monster level | castle level | battles | win rate | median length (s) |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (const auto& row : rows) {
        std::printf("| %d | %d | %d | %d | %.0f %% | %.1f |\n", row.player.stage, row.player.monsterLevel,
                    row.player.castleLevel, row.battles, 100.0 * row.wins / row.battles, row.medianSeconds);
    }
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

int RunScenario(const BattleOptions& options) {
    const engine::BoundedRead read = engine::ReadRegularFile(options.scenario, MaxScenarioBytes);
    if (!read.Ok()) {
        return Usage(read.error);
    }
    const engine::BoundedJson parsed = engine::ParseBoundedJson(read.Text(), MaxScenarioDepth);
    if (!parsed.document) {
        return Usage(options.scenario + ", " + parsed.error);
    }
    std::string error;
    auto scenario = tools::battle::BattleScenario::FromJson(*parsed.document, error);
    if (!scenario) {
        return Usage(options.scenario + ": " + error);
    }
    std::ofstream log;
    if (!options.logPath.empty()) {
        log.open(options.logPath, std::ios::binary | std::ios::trunc);
        if (!log) {
            return Usage("cannot write " + options.logPath);
        }
    }
    tools::battle::BattleSimulator simulator(std::move(*scenario), options.logPath.empty() ? nullptr : &log);
    const auto outcome = simulator.Run(error);
    if (!outcome) {
        std::cerr << "castle-cards-battle: " << error << '\n';
        return 1;
    }
    if (log.is_open() && !log.flush()) {
        std::cerr << "castle-cards-battle: cannot write " << options.logPath << '\n';
        return 1;
    }
    std::cout << "result: " << outcome->result << "\nend frame: " << outcome->endFrame
              << "\nstate hash: " << std::hex << outcome->stateHash << std::dec
              << "\nopen asset handles: " << outcome->openHandles << '\n';
    if (!std::cout.flush()) {
        return 1;
    }
    return outcome->openHandles == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const auto parsed = tools::battle::ParseBattleOptions(arguments);
    if (!parsed.options) {
        return Usage(parsed.error);
    }
    const BattleOptions& options = *parsed.options;
    engine::AssetSystem assets(options.content.value_or(CASTLE_CARDS_CONTENT_DIR));
    engine::SetAssets(&assets);
    const int status = options.stages.empty() ? RunScenario(options) : PrintStageTable(options);
    engine::SetAssets(nullptr);
    return status;
}
