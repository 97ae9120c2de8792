#pragma once

#include "engine/lifetime.h"
#include "engine/routine.h"

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace engine {

class RoutineScheduler;

namespace detail {

class TaskPromiseBase;

// The bookkeeping of one started routine, shared by its scheduler and its handles.
struct RoutineState {
    static constexpr std::size_t kNotRunning = std::numeric_limits<std::size_t>::max();

    // Counts one resume pass against the pending wait; true when the routine goes on now.
    bool WaitOver(std::uint64_t passFrame, double dt) {
        if (parkedFrame >= passFrame) {
            return false;
        }
        if (waitsSeconds) {
            secondsWaited += dt;
            return secondsWaited >= secondsToWait;
        }
        return --framesLeft <= 0;
    }
    // A routine whose group is paused counts no resume pass.
    bool StandsStill() const { return groupPaused != nullptr && *groupPaused; }
    void ParkFrames(Routine::Handle routine, int frames);
    void ParkSeconds(Routine::Handle routine, double seconds);

    RoutineScheduler* scheduler = nullptr;
    LifetimeView host;
    std::shared_ptr<const bool> groupPaused;
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    std::uint64_t parkedFrame = 0;
    int framesLeft = 0;
    bool waitsSeconds = false;
    double secondsWaited = 0.0;
    double secondsToWait = 0.0;
    std::size_t slot = kNotRunning;
    int refs = 0;
    bool stepping = false;
    bool stopped = false;
    bool ended = false;
    bool ranToEnd = false;
    bool endWhenStepDone = false;
    std::vector<TaskPromiseBase*> waiters;
};

} // namespace detail

} // namespace engine
