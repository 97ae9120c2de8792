#include "engine/behaviour.h"
#include "engine/lifetime.h"
#include "engine/routine_scheduler.h"
#include "engine/world.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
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

engine::Routine EveryFrame(std::uint64_t& steps) {
    while (true) {
        ++steps;
        co_await engine::NextFrame{};
    }
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration steps a world of 10,000 behaviours once, resumes 10,000 parked routines once and
// runs a bare loop of 10,000 virtual calls once, timing each, so the ratios come from one run on
// one machine state.
void BM_FrameAgainstBareVirtualCalls(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < BehaviourCount; ++i) {
        world.CreateObject("unit").AddComponent<CountingBehaviour>();
    }
    world.Step(FrameSeconds); // the Start frame

    std::vector<std::unique_ptr<BareUpdatable>> bare;
    for (int i = 0; i < BehaviourCount; ++i) {
        bare.push_back(std::make_unique<BareCounter>());
    }

    std::uint64_t frame = 0;
    std::uint64_t steps = 0;
    engine::Lifetime host;
    engine::RoutineScheduler routines([&frame] { return frame; });
    for (int i = 0; i < BehaviourCount; ++i) {
        routines.Start(host.View(), EveryFrame(steps));
    }

    double worldSeconds = 0;
    double routineSeconds = 0;
    double bareSeconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        world.Step(FrameSeconds);
        worldSeconds += SecondsSince(start);

        ++frame;
        start = std::chrono::steady_clock::now();
        routines.ResumeFrame(FrameSeconds);
        routineSeconds += SecondsSince(start);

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
    state.counters["ns_per_resume"] = routineSeconds * 1e9 / updates;
    state.counters["resume_to_bare_ratio"] = routineSeconds / bareSeconds;
    benchmark::DoNotOptimize(steps);
}
BENCHMARK(BM_FrameAgainstBareVirtualCalls);

// A frame of a world whose behaviours all wait to start, on objects kept inactive (as a battle's
// pooled effects and weapons): its cost should not grow with how many wait.
void BM_FrameWithWaitingBehaviours(benchmark::State& state) {
    engine::World world;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        engine::GameObject& object = world.CreateObject("pooled");
        object.SetActive(false);
        object.AddComponent<CountingBehaviour>();
    }
    world.Step(FrameSeconds);
    for (auto _ : state) {
        world.Step(FrameSeconds);
    }
    state.counters["waiting"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_FrameWithWaitingBehaviours)->Arg(1'000)->Arg(10'000)->Arg(100'000);

} // namespace
