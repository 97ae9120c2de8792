// castle-cards-battle SCENARIO.json [--log EVENTS.jsonl] [--content DIR]: runs one battle headless
// and prints its result, end frame, final state hash and the asset handles left open.
// castle-cards-battle --stages 1,5,10 [--seeds 20] [--content DIR]: plays the real battle scene at
// each stage with the bot over the seeds and prints the win rate and median length per stage.
#include "engine/assets.h"
#include "tools/battle/battle_simulator.h"
#include "tools/battle/stage_battle.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

int PrintStageTable(const std::string& stageList, int seeds, const std::filesystem::path& content) {
    std::vector<int> stages;
    std::stringstream list(stageList);
    for (std::string item; std::getline(list, item, ',');) {
        stages.push_back(std::stoi(item));
    }
    engine::AssetSystem assets(content);
    engine::SetAssets(&assets);
    std::string error;
    const auto rows = tools::battle::StageTable(stages, seeds, error);
    engine::SetAssets(nullptr);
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
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::string scenarioPath;
    std::string stageList;
    int seeds = 20;
    std::string logPath;
    std::filesystem::path content = CASTLE_CARDS_CONTENT_DIR;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--stages" && i + 1 < argc) {
            stageList = argv[++i];
        } else if (argument == "--seeds" && i + 1 < argc) {
            seeds = std::max(1, std::atoi(argv[++i]));
        } else if ((argument == "--log" || argument == "--content") && i + 1 < argc) {
            if (argument == "--log") {
                logPath = argv[++i];
            } else {
                content = argv[++i];
            }
        } else if (!argument.starts_with('-') && scenarioPath.empty()) {
            scenarioPath = argument;
        } else {
            scenarioPath.clear();
            break;
        }
    }
    if (!stageList.empty()) {
        return PrintStageTable(stageList, seeds, content);
    }
    if (scenarioPath.empty()) {
        std::cerr << "usage: castle-cards-battle SCENARIO.json [--log EVENTS.jsonl] [--content DIR]\n"
                     "       castle-cards-battle --stages 1,5,10 [--seeds 20] [--content DIR]\n";
        return 2;
    }
    std::ifstream file(scenarioPath, std::ios::binary);
    const nlohmann::json record = nlohmann::json::parse(file, nullptr, false);
    if (!file || record.is_discarded()) {
        std::cerr << "castle-cards-battle: " << scenarioPath << " is not readable JSON\n";
        return 2;
    }
    std::string error;
    auto scenario = tools::battle::BattleScenario::FromJson(record, error);
    if (!scenario) {
        std::cerr << "castle-cards-battle: " << scenarioPath << ": " << error << '\n';
        return 2;
    }
    engine::AssetSystem assets(content);
    engine::SetAssets(&assets);
    std::ofstream log;
    if (!logPath.empty()) {
        log.open(logPath, std::ios::binary | std::ios::trunc);
        if (!log) {
            std::cerr << "castle-cards-battle: cannot write " << logPath << '\n';
            return 2;
        }
    }
    tools::battle::BattleSimulator simulator(std::move(*scenario), logPath.empty() ? nullptr : &log);
    const auto outcome = simulator.Run(error);
    engine::SetAssets(nullptr);
    if (!outcome) {
        std::cerr << "castle-cards-battle: " << error << '\n';
        return 1;
    }
    std::cout << "result: " << outcome->result << "\nend frame: " << outcome->endFrame
              << "\nstate hash: " << std::hex << outcome->stateHash << std::dec
              << "\nopen asset handles: " << outcome->openHandles << '\n';
    return outcome->openHandles == 0 ? 0 : 1;
}
