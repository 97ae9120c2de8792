// castle-cards-battle SCENARIO.json [--log EVENTS.jsonl] [--content DIR]: runs one battle headless
// and prints its result, end frame, final state hash and the asset handles left open.
#include "engine/assets.h"
#include "tools/battle/battle_simulator.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

int main(int argc, char** argv) {
    std::string scenarioPath;
    std::string logPath;
    std::filesystem::path content = CASTLE_CARDS_CONTENT_DIR;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if ((argument == "--log" || argument == "--content") && i + 1 < argc) {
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
    if (scenarioPath.empty()) {
        std::cerr << "usage: castle-cards-battle SCENARIO.json [--log EVENTS.jsonl] [--content DIR]\n";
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
