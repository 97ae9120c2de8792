#include "engine/run_statics.h"
#include "engine/task.h"
#include "state/models/game_data.h"
#include "state/models/monster.h"
#include "state/persist/file_utils.h"
#include "state/persist/storage_manager.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <stdlib.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A save folder of count monster files, each with its copy, all vouched for by the registry it answers.
// The monsters have no master, so the load measures the folder, the files and the registry alone.
std::vector<std::string> WriteSave(const fs::path& root, int count) {
    fs::create_directories(root / "Monster");
    FileUtils::persistentDataPath = root.string();
    Storage::StorageManager store;
    Monster model;
    model.fraudPreventionTag = "tag";
    model.SetFileName("template");
    if (store.Save(&model) != Storage::IO_RESULT::SAVE_SUCCESS) {
        throw std::runtime_error("cannot write the template monster");
    }
    const std::vector<std::uint8_t> bytes = FileUtils::ReadAllBytes(root / "Monster" / "template.data");
    fs::remove(root / "Monster" / "template.data");
    fs::remove(root / "Monster" / "template.data.dup");
    std::vector<std::string> registry;
    for (int i = 0; i < count; ++i) {
        const std::string id = "monster-" + std::to_string(i);
        for (const char* suffix : {".data", ".data.dup"}) {
            std::ofstream(root / "Monster" / (id + suffix), std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
        }
        registry.push_back("Monster/" + id + ":tag");
    }
    return registry;
}

// The start-up read of every child folder for saves of 100 to 10,000 monsters: the time per load should
// grow with the save, not with its square.
void BM_LoadSave(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::string pattern = (fs::temp_directory_path() / "castle-cards-load-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    const fs::path root = pattern;
    const std::vector<std::string> registry = WriteSave(root, count);
    for (auto _ : state) {
        auto game = std::make_shared<GameData>();
        game->userId = "player";
        game->modelSaveIds = registry;
        game->storageManager = std::make_shared<Storage::StorageManager>();
        engine::Task<> load = game->FileDataLoad([] { return true; });
        if (!load.IsDone() || game->monsters.size() != static_cast<std::size_t>(count)) {
            state.SkipWithError("the load did not read every monster at once");
            break;
        }
    }
    state.counters["models"] = count;
    state.counters["per_model"] = benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate |
                                                                benchmark::Counter::kInvert);
    engine::ResetRunStatics();
    fs::remove_all(root);
}
BENCHMARK(BM_LoadSave)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
