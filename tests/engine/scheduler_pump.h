#pragma once

#include "engine/routine_scheduler.h"
#include "engine/timer_scheduler.h"

#include <cstdint>

namespace enginetest {

// Drives routines and timers as the frame loop does (resume pass, then timers) with dt = 1/64 s.
// Code between BeginFrame and EndFrame runs where a behaviour's Update would.
class SchedulerPump {
public:
    static constexpr double kDt = 1.0 / 64.0;

    void BeginFrame() { ++frame_; }
    void EndFrame() {
        routines.ResumeFrame(kDt);
        timers.Tick(kDt);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            BeginFrame();
            EndFrame();
        }
    }
    std::uint64_t Frame() const { return frame_; }

private:
    std::uint64_t frame_ = 0;

public:
    engine::RoutineScheduler routines{[this] { return frame_; }};
    engine::TimerScheduler timers{[this] { return frame_; }};
};

// Counts destructions, to see a coroutine frame's locals go.
struct DestructionCounter {
    explicit DestructionCounter(int& count) : count_(&count) {}
    DestructionCounter(const DestructionCounter&) = delete;
    DestructionCounter& operator=(const DestructionCounter&) = delete;
    ~DestructionCounter() { ++*count_; }

private:
    int* count_;
};

} // namespace enginetest
