/*
 * Runs callbacks after a count of frames or a sum of frame times. The four public makers go
 * through Add, which checks the arguments and stores a shared state; a handle holds a weak pointer
 * to it, so cancelling and pausing just set flags. Tick looks at those flags as it reaches each
 * timer, counts, fires what is due and then drops the entries that are no longer active.
 */
#include "engine/timer_scheduler.h"

#include "engine/first_error.h"

#include <cmath>
#include <exception>
#include <stdexcept>

namespace engine {

namespace detail {

// The scheduler's list keeps this alive. Once Tick erases the entry, a handle's lock fails and its
// calls do nothing.
struct TimerState {
    // Counts one Tick; true when the timer fires in it.
    bool CountTick(double dt) {
        if (byFrames) {
            // With a period of 3, counts 1 and 2 return false; the third fires and starts again
            // from 0.
            if (++framesCounted < periodFrames) {
                return false;
            }
            framesCounted = 0;
            return true;
        }
        secondsCounted += dt;
        if (secondsCounted < periodSeconds) {
            return false;
        }
        // Keeps the overshoot so that a periodic timer does not drift: a period of 0.5 and a sum
        // of 0.6 leave 0.1.
        secondsCounted -= periodSeconds;
        // Drops whole periods that a long frame skipped: a period of 0.5 and a sum of 1.7 leave
        // 1.2, then 0.2. A period of 0 has no remainder to take, so its count goes back to 0.
        if (secondsCounted >= periodSeconds) {
            secondsCounted = periodSeconds > 0.0 ? std::fmod(secondsCounted, periodSeconds) : 0.0;
        }
        return true;
    }
    // The group's flag is read through the pointer on each call; a timer without a group has a
    // null one and obeys only its own pause.
    bool StandsStill() const { return paused || (groupPaused && *groupPaused); }
    bool IsActive() const { return !cancelled && owner.Alive(); }

    LifetimeView owner;
    std::function<void()> callback;
    std::shared_ptr<const bool> groupPaused;
    std::uint64_t createdFrame = 0;
    bool periodic = false;
    bool byFrames = false;
    int periodFrames = 0;
    int framesCounted = 0;
    double periodSeconds = 0.0;
    double secondsCounted = 0.0;
    bool paused = false;
    bool cancelled = false;
};

} // namespace detail

void TimerHandle::Cancel() {
    if (auto state = state_.lock()) {
        state->cancelled = true;
    }
}

void TimerHandle::SetPaused(bool paused) {
    if (auto state = state_.lock()) {
        state->paused = paused;
    }
}

bool TimerHandle::IsActive() const {
    auto state = state_.lock();
    return state && state->IsActive();
}

TimerScheduler::TimerScheduler(std::function<std::uint64_t()> currentFrame, FailureReport report)
    : currentFrame_(std::move(currentFrame)), report_(std::move(report)) {
    if (!currentFrame_) {
        throw std::invalid_argument("TimerScheduler needs a frame source");
    }
}

TimerScheduler::~TimerScheduler() = default;

TimerHandle TimerScheduler::AfterFrames(LifetimeView owner, int frames, std::function<void()> callback,
                                        const PauseGroup* group) {
    return Add(std::move(owner), std::move(callback), group, false, true, frames, 0.0);
}

TimerHandle TimerScheduler::EveryFrames(LifetimeView owner, int frames, std::function<void()> callback,
                                        const PauseGroup* group) {
    return Add(std::move(owner), std::move(callback), group, true, true, frames, 0.0);
}

TimerHandle TimerScheduler::AfterSeconds(LifetimeView owner, double seconds, std::function<void()> callback,
                                         const PauseGroup* group) {
    return Add(std::move(owner), std::move(callback), group, false, false, 0, seconds);
}

TimerHandle TimerScheduler::EverySeconds(LifetimeView owner, double seconds, std::function<void()> callback,
                                         const PauseGroup* group) {
    return Add(std::move(owner), std::move(callback), group, true, false, 0, seconds);
}

TimerHandle TimerScheduler::Add(LifetimeView owner, std::function<void()> callback, const PauseGroup* group,
                                bool periodic, bool byFrames, int frames, double seconds) {
    if (byFrames && frames < 1) {
        throw std::invalid_argument("a frame timer needs 1 frame or more");
    }
    // The finite test also refuses NaN and an infinite period, which would never come due.
    if (!byFrames && !(std::isfinite(seconds) && seconds >= 0.0)) {
        throw std::invalid_argument("a time timer needs a finite period of 0 seconds or more");
    }
    if (!callback) {
        throw std::invalid_argument("a timer needs a callback");
    }
    auto state = std::make_shared<detail::TimerState>();
    state->owner = std::move(owner);
    state->callback = std::move(callback);
    if (group != nullptr) {
        state->groupPaused = group->Flag();
    }
    state->createdFrame = currentFrame_();
    state->periodic = periodic;
    state->byFrames = byFrames;
    state->periodFrames = frames;
    state->periodSeconds = seconds;
    timers_.push_back(state);
    return TimerHandle(state);
}

void TimerScheduler::Tick(double dt) {
    // A nested Tick would count timers twice and erase entries the outer loop is still indexing.
    if (ticking_) {
        throw std::logic_error("Tick called from inside a timer callback");
    }
    ticking_ = true;
    const std::uint64_t frame = currentFrame_();
    FirstError firstError;
    // Timers made by a callback sit past count and were made this frame anyway.
    const std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Refers to the state, not to the vector's slot, so it stays valid when a callback adds a
        // timer and the vector reallocates.
        detail::TimerState& timer = *timers_[i];
        // CountTick must come last because it advances the counters, which an inactive, new or
        // paused timer must not do.
        if (!timer.IsActive() || timer.createdFrame >= frame || timer.StandsStill() || !timer.CountTick(dt)) {
            continue;
        }
        // Marked before the call, so a one-shot already reads as inactive inside its own callback
        // and is dropped even if that throws.
        if (!timer.periodic) {
            timer.cancelled = true;
        }
        try {
            timer.callback();
        } catch (...) {
            if (report_) {
                report_(timer.owner, std::current_exception());
            } else {
                firstError.Capture();
            }
        }
    }
    // Waits until the loop is over so that indexes hold; timers whose owner has died go here too.
    std::erase_if(timers_,
                  [](const std::shared_ptr<detail::TimerState>& timer) { return !timer->IsActive(); });
    // Cleared before the rethrow, or every later Tick would be refused.
    ticking_ = false;
    firstError.RethrowIfAny();
}

std::size_t TimerScheduler::ActiveCount() const {
    std::size_t active = 0;
    for (const auto& timer : timers_) {
        // Cancelled timers stay listed until a Tick erases them, so the list's size could be too
        // high.
        active += timer->IsActive() ? 1 : 0;
    }
    return active;
}

} // namespace engine
