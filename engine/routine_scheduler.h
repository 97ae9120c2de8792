#pragma once

#include "engine/failure_report.h"
#include "engine/first_error.h"
#include "engine/lifetime.h"
#include "engine/pause_group.h"
#include "engine/routine.h"
#include "engine/routine_handle.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

namespace detail {
struct RoutineState;
} // namespace detail

// Runs the frame-stepped routines of one world. Each frame's resume pass continues, in start
// order, every routine whose wait is over; a routine parked in a frame is never continued by
// that frame's pass, so "next frame" holds wherever in the frame it parked.
class RoutineScheduler {
public:
    // currentFrame gives the number of the frame being stepped; it must change between frames.
    // report hears of each routine that fails; without it the first failure is rethrown.
    explicit RoutineScheduler(std::function<std::uint64_t()> currentFrame, FailureReport report = nullptr);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine's first step now. A routine's error ends it and goes to the report, or is
    // rethrown here or from the pass that stepped it once every routine of that pass has had its
    // turn. While its group is paused the routine stands still: its waits count no pass.
    RoutineHandle Start(LifetimeView host, Routine routine, const PauseGroup* group = nullptr);
    // The resume pass; dt is the frame time that WaitSeconds counts.
    void ResumeFrame(double dt);
    void StopAll(const LifetimeView& host);

    std::size_t RunningCount() const { return running_.size() - holes_; }
    std::uint64_t FrameNow() const { return inPass_ ? passFrame_ : currentFrame_(); }

private:
    friend class RoutineHandle;

    static void Retain(detail::RoutineState& state);
    static void Release(detail::RoutineState& state);
    void Stop(detail::RoutineState& state);
    void Resume(detail::RoutineState& state);
    // Runs one step; the first error of a batch is kept in firstError.
    void Step(detail::RoutineState& state, FirstError& firstError);
    void End(detail::RoutineState& state);
    void Unlink(detail::RoutineState& state);
    void EndStoppedOfEndedHosts();
    void Compact();

    std::function<std::uint64_t()> currentFrame_;
    FailureReport report_;
    std::vector<detail::RoutineState*> running_;
    std::vector<detail::RoutineState*> stopped_;
    std::size_t holes_ = 0;
    std::uint64_t passFrame_ = 0;
    bool inPass_ = false;
};

} // namespace engine
