/*
 * Measures the cost of resuming parked coroutines through the routine scheduler, without a world
 * around it.
 */
#include "engine/lifetime.h"
#include "engine/routine_scheduler.h"

#include <benchmark/benchmark.h>
#include <cstdint>

namespace {

constexpr int kRoutines = 10'000;

engine::Routine EveryFrame(std::uint64_t& steps) {
    // Never returns, so no routine finishes and leaves the later passes with less work.
    while (true) {
        ++steps;
        co_await engine::NextFrame{};
    }
}

// One resume pass over 10,000 parked routines per iteration; "resume" is the time of one.
void BM_RoutineResumePass(benchmark::State& state) {
    std::uint64_t frame = 0;
    std::uint64_t steps = 0;
    engine::Lifetime host;
    engine::RoutineScheduler routines([&frame] { return frame; });
    for (int i = 0; i < kRoutines; ++i) {
        routines.Start(host.View(), EveryFrame(steps));
    }
    for (auto _ : state) {
        // The scheduler reads this number through its lambda, so it moves on before each pass.
        ++frame;
        routines.ResumeFrame(1.0 / 64.0);
    }
    benchmark::DoNotOptimize(steps);
    // The inverted rate is seconds per resume: 100 passes in 0.1 s give 100 ns.
    state.counters["resume"] = benchmark::Counter(static_cast<double>(state.iterations()) * kRoutines,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutineResumePass)->Unit(benchmark::kMicrosecond);

} // namespace
