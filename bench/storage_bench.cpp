#include "engine/atomic_file.h"
#include "engine/date_time.h"
#include "state/persist/file_utils.h"
#include "state/persist/i_serializer.h"
#include "state/persist/payload_reader.h"
#include "state/persist/payload_writer.h"
#include "state/persist/storage_manager.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdlib.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int ModelCount = 1000;

// A small model: about the size of a monster record.
class BenchModel : public Storage::ISerializer {
public:
    BenchModel(int index, bool synced)
        : id_("model-" + std::to_string(index)), level_(index), synced_(synced) {}

    std::string magic() const override { return "Model_20210120"; }
    int version() const override { return 1; }
    std::string fileName() const override { return "/Monster/" + id_ + ".data"; }
    Storage::FORMAT format() const override { return Storage::FORMAT::BINARY; }
    std::string type() const override { return "Monster"; }
    bool encrypt() const override { return true; }
    bool backup() const override { return true; }
    bool syncBeforeBackup() const override { return synced_; }
    bool UpdateVersion(int) override { return true; }
    std::unique_ptr<Storage::ISerializer> Clone() const override {
        return std::make_unique<BenchModel>(*this);
    }
    void WritePayload(Storage::PayloadWriter& writer) const override {
        writer.Field(assetName_);
        writer.Field(createdAt_);
        writer.Field(std::optional<engine::DateTime>{});
        writer.Field(level_);
        writer.Field(count_);
        writer.Field(newFlg_);
    }
    void ReadPayload(Storage::PayloadReader& reader) override {
        std::optional<engine::DateTime> lastLoop;
        reader.Field(assetName_);
        reader.Field(createdAt_);
        reader.Field(lastLoop);
        reader.Field(level_);
        reader.Field(count_);
        reader.Field(newFlg_);
    }

private:
    std::string id_;
    std::optional<std::string> assetName_ = "Assets/Model/Monster/Goblin.asset";
    engine::DateTime createdAt_ = engine::DateTime::FromUnixSeconds(1.7e9);
    std::int32_t level_;
    std::int32_t count_ = 1;
    bool newFlg_ = true;
    bool synced_;
};

fs::path MakeTemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "castle-cards-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    return pattern;
}

// The store's file-level steps with plain calls: each of the file and its copy goes to a temporary name
// renamed into place.
void PlainReplace(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    fs::path temporary = path;
    temporary += ".tmp";
    std::ofstream(temporary, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    fs::rename(temporary, path);
}

// The file (synced to disk first when asked, as the store does for the root), then its copy.
void PlainWrite(const fs::path& path, const std::vector<std::uint8_t>& bytes, bool synced) {
    if (synced) {
        engine::WriteFileAtomically(path, bytes, engine::FileSync::ToDisk);
    } else {
        PlainReplace(path, bytes);
    }
    PlainReplace(path.string() + ".dup", bytes);
}

std::size_t PlainRead(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return bytes.size();
}

// Saving and reading back 1,000 models through the store, against the same file bytes written and read
// with plain file calls in the same sequence (file and copy each written to a temporary name and renamed,
// the file read back), so the ratio is the store's own cost: format, hash and cipher. The iteration time
// is the store's; the counters give both sides per pass of 1,000, split into writes and reads, and the
// ratio of the totals. synced:1 syncs each file before its copy on both sides, as the root is written;
// beside synced:0 (every other model) it gives what the sync costs.
void BM_StorageManagerAgainstPlainFiles(benchmark::State& state) {
    const bool synced = state.range(0) != 0;
    const fs::path root = MakeTemporaryFolder();
    fs::create_directories(root / "store" / "Monster");
    fs::create_directories(root / "plain" / "Monster");
    FileUtils::persistentDataPath = (root / "store").string();

    Storage::StorageManager store;
    std::vector<BenchModel> models;
    for (int i = 0; i < ModelCount; ++i) {
        models.emplace_back(i, synced);
    }
    std::vector<std::vector<std::uint8_t>> fileBytes;
    std::vector<fs::path> plainPaths;
    for (const BenchModel& model : models) {
        store.Save(&model);
        fileBytes.push_back(FileUtils::ReadAllBytes(FileUtils::persistentDataPath + model.fileName()));
        plainPaths.push_back((root / "plain").string() + model.fileName());
    }

    using Clock = std::chrono::steady_clock;
    const auto seconds = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double>(to - from).count();
    };
    double storeWrite = 0;
    double storeRead = 0;
    double plainWrite = 0;
    double plainRead = 0;
    const auto timeStore = [&] {
        const auto start = Clock::now();
        for (const BenchModel& model : models) {
            benchmark::DoNotOptimize(store.Save(&model));
        }
        const auto saved = Clock::now();
        for (const BenchModel& model : models) {
            benchmark::DoNotOptimize(store.Load(&model));
        }
        const auto loaded = Clock::now();
        storeWrite += seconds(start, saved);
        storeRead += seconds(saved, loaded);
        return seconds(start, loaded);
    };
    const auto timePlain = [&] {
        const auto start = Clock::now();
        for (int i = 0; i < ModelCount; ++i) {
            PlainWrite(plainPaths[i], fileBytes[i], synced);
        }
        const auto written = Clock::now();
        for (const fs::path& path : plainPaths) {
            benchmark::DoNotOptimize(PlainRead(path));
        }
        plainWrite += seconds(start, written);
        plainRead += seconds(written, Clock::now());
    };
    // The pass that runs second meets the first one's disk writeback, so the order alternates.
    bool storeFirst = true;
    for (auto _ : state) {
        double storePass = 0;
        if (storeFirst) {
            storePass = timeStore();
            timePlain();
        } else {
            timePlain();
            storePass = timeStore();
        }
        storeFirst = !storeFirst;
        state.SetIterationTime(storePass);
    }
    const auto milliseconds = [&](double total) {
        return total * 1e3 / static_cast<double>(state.iterations());
    };
    state.counters["store_write_ms"] = milliseconds(storeWrite);
    state.counters["store_read_ms"] = milliseconds(storeRead);
    state.counters["plain_write_ms"] = milliseconds(plainWrite);
    state.counters["plain_read_ms"] = milliseconds(plainRead);
    state.counters["ratio"] = (storeWrite + storeRead) / (plainWrite + plainRead);

    FileUtils::persistentDataPath.clear();
    fs::remove_all(root);
}
BENCHMARK(BM_StorageManagerAgainstPlainFiles)
    ->ArgName("synced")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
