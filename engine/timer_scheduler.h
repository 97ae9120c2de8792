#pragma once

#include "engine/failure_report.h"
#include "engine/lifetime.h"
#include "engine/pause_group.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

namespace detail {
struct TimerState;
} // namespace detail

// A weak handle to a timer. Dropping it leaves the timer running; it ends with its owner.
class TimerHandle {
public:
    TimerHandle() = default;

    // Safe from inside any callback, the timer's own included.
    void Cancel();
    // A paused timer counts neither frames nor time.
    void SetPaused(bool paused);
    // Not cancelled, owner alive and, when one-shot, not fired yet.
    bool IsActive() const;

private:
    friend class TimerScheduler;
    explicit TimerHandle(std::weak_ptr<detail::TimerState> state) : state_(std::move(state)) {}
    std::weak_ptr<detail::TimerState> state_;
};

// Frame timers and frame-time timers of one world, fired by Tick (once per frame) in the order
// they were made. A timer counts only the Ticks of frames after the one it was made in:
// - AfterFrames(n) fires at the Tick of the n-th frame after it;
// - AfterSeconds(s) fires at the first Tick where the dt summed over those Ticks reaches s
//   (sum >= s: with dt = 1/64 s, 0.5 s fires on the 32nd following frame, never earlier);
// - the Every* forms fire again each period; a time timer keeps what went past the period
//   (less whole periods a long frame skipped), so it fires at most once per Tick.
// Main thread only: a worker thread posts to the dispatcher to start one.
class TimerScheduler {
public:
    // currentFrame gives the number of the frame being stepped; it must change between frames.
    // report hears of each callback that fails; without it Tick rethrows the first failure.
    explicit TimerScheduler(std::function<std::uint64_t()> currentFrame, FailureReport report = nullptr);
    ~TimerScheduler();
    TimerScheduler(const TimerScheduler&) = delete;
    TimerScheduler& operator=(const TimerScheduler&) = delete;

    // frames must be 1 or more and seconds 0 or more, else std::invalid_argument.
    TimerHandle AfterFrames(LifetimeView owner, int frames, std::function<void()> callback,
                            const PauseGroup* group = nullptr);
    TimerHandle EveryFrames(LifetimeView owner, int frames, std::function<void()> callback,
                            const PauseGroup* group = nullptr);
    TimerHandle AfterSeconds(LifetimeView owner, double seconds, std::function<void()> callback,
                             const PauseGroup* group = nullptr);
    TimerHandle EverySeconds(LifetimeView owner, double seconds, std::function<void()> callback,
                             const PauseGroup* group = nullptr);

    // Fires what is due. A callback's error goes to the report, or is rethrown once every due
    // timer has fired.
    void Tick(double dt);
    std::size_t ActiveCount() const;

private:
    TimerHandle Add(LifetimeView owner, std::function<void()> callback, const PauseGroup* group,
                    bool periodic, bool byFrames, int frames, double seconds);

    std::function<std::uint64_t()> currentFrame_;
    FailureReport report_;
    std::vector<std::shared_ptr<detail::TimerState>> timers_;
    bool ticking_ = false;
};

} // namespace engine
