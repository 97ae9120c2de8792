#include "engine/behaviour.h"
#include "engine/world.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

// The yardstick: the same work through a plain virtual call. Outside the anonymous namespace, not
// final and not inlined, so it stays a real call, as the world's walk makes from its own source.
class BareUpdatable {
public:
    virtual ~BareUpdatable() = default;
    virtual void Update() = 0;
};

class BareCounter : public BareUpdatable {
public:
    int updates = 0;
    [[gnu::noinline]] void Update() override { ++updates; }
};

namespace {

constexpr int BehaviourCount = 10'000;
constexpr float FrameSeconds = 1.0f / 64.0f;

class CountingBehaviour final : public engine::Behaviour {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration steps a world of 10,000 behaviours once and runs a bare loop of 10,000 virtual
// calls once, timing both, so the ratio comes from one run on one machine state.
void BM_BehaviourUpdateVersusBareVirtualCall(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < BehaviourCount; ++i) {
        world.CreateObject("unit").AddComponent<CountingBehaviour>();
    }
    world.Step(FrameSeconds); // the Start frame

    std::vector<std::unique_ptr<BareUpdatable>> bare;
    for (int i = 0; i < BehaviourCount; ++i) {
        bare.push_back(std::make_unique<BareCounter>());
    }

    double worldSeconds = 0;
    double bareSeconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        world.Step(FrameSeconds);
        worldSeconds += SecondsSince(start);

        start = std::chrono::steady_clock::now();
        for (const auto& updatable : bare) {
            updatable->Update();
        }
        benchmark::ClobberMemory();
        bareSeconds += SecondsSince(start);
    }
    const double updates = static_cast<double>(state.iterations()) * BehaviourCount;
    state.counters["ns_per_update"] = worldSeconds * 1e9 / updates;
    state.counters["ns_per_bare_call"] = bareSeconds * 1e9 / updates;
    state.counters["update_to_bare_ratio"] = worldSeconds / bareSeconds;
}
BENCHMARK(BM_BehaviourUpdateVersusBareVirtualCall);

} // namespace
