#include "engine/assets.h"

#include <benchmark/benchmark.h>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

enum class Held { Done = 0, Pending = 1 };

// The shipped pack, with `count` loads open: done ones that the game keeps (masters, templates), or
// pending ones whose latency never runs out.
class OpenLoads {
public:
    OpenLoads(int count, Held held) : assets_(CASTLE_CARDS_CONTENT_DIR), addresses_(assets_.Addresses()) {
        if (addresses_.empty()) {
            throw std::runtime_error("the content pack has no assets");
        }
        if (held == Held::Pending) {
            for (const auto& address : addresses_) {
                assets_.SetLatencyFrames(address, std::numeric_limits<int>::max());
            }
        }
        for (int i = 0; i < count; ++i) {
            handles_.push_back(assets_.LoadAsync(Address(i)));
        }
        assets_.CompleteDue();
    }
    engine::AssetSystem& Assets() { return assets_; }
    const std::string& Address(int i) const {
        return addresses_[static_cast<std::size_t>(i) % addresses_.size()];
    }

private:
    engine::AssetSystem assets_;
    std::vector<std::string> addresses_;
    std::vector<engine::AssetHandle> handles_;
};

// One frame step in which no load completes, with range(0) loads open (range(1): 0 done, 1 pending).
void BM_AssetStepWithOpenLoads(benchmark::State& state) {
    OpenLoads open(static_cast<int>(state.range(0)), static_cast<Held>(state.range(1)));
    for (auto _ : state) {
        open.Assets().CompleteDue();
    }
}
BENCHMARK(BM_AssetStepWithOpenLoads)->Args({0, 0})->Args({1000, 0})->Args({1000, 1})->Args({10000, 0});

// One frame step in which one new load completes, beside range(0) done loads held.
void BM_AssetStepCompletingOneLoad(benchmark::State& state) {
    OpenLoads open(static_cast<int>(state.range(0)), Held::Done);
    int next = 0;
    for (auto _ : state) {
        engine::AssetHandle handle = open.Assets().LoadAsync(open.Address(next++));
        open.Assets().CompleteDue();
        benchmark::DoNotOptimize(handle.Succeeded());
        handle.Release();
    }
}
BENCHMARK(BM_AssetStepCompletingOneLoad)->Arg(0)->Arg(1000);

} // namespace
