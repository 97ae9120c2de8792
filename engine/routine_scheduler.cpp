/*
 * Keeps started coroutines in two lists, running_ and stopped_, and keeps their states alive by
 * reference counts. Start adds a state to running_ and steps it at once; later ResumeFrame passes
 * step it again until its root is done or its host has ended. An entry in running_ owns one
 * reference and an entry in stopped_ owns none, so a stopped routine lives only as long as
 * something else holds it. Leaving running_ just nulls the slot, and Compact closes such holes
 * outside the pass.
 */
#include "engine/routine_scheduler.h"

#include "engine/first_error.h"
#include "engine/routine_state.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

using detail::RoutineState;

RoutineScheduler::RoutineScheduler(std::function<std::uint64_t()> currentFrame, FailureReport report)
    : currentFrame_(std::move(currentFrame)), report_(std::move(report)) {
    if (!currentFrame_) {
        throw std::invalid_argument("RoutineScheduler needs a frame source");
    }
}

RoutineScheduler::~RoutineScheduler() {
    // Ending a routine wakes the tasks awaiting it, and they may start others: repeat until empty.
    while (RunningCount() > 0 || !stopped_.empty()) {
        std::vector<RoutineState*> remaining(stopped_.begin(), stopped_.end());
        std::copy_if(running_.begin(), running_.end(), std::back_inserter(remaining),
                     [](RoutineState* state) { return state != nullptr; });
        // All are retained before the first is ended, since ending one can drop the last reference
        // to another in this list.
        for (RoutineState* state : remaining) {
            Retain(*state);
        }
        for (RoutineState* state : remaining) {
            End(*state);
            // A state that is still referenced after this must not reach into the destroyed
            // scheduler; Release checks the pointer for null.
            state->scheduler = nullptr;
            Release(*state);
        }
        Compact();
    }
}

RoutineHandle RoutineScheduler::Start(LifetimeView host, Routine routine, const PauseGroup* group) {
    Routine::Handle root = routine.TakeUnstarted();
    if (!host.Alive()) {
        root.destroy();
        return {};
    }
    auto* state = new RoutineState;
    state->scheduler = this;
    state->host = std::move(host);
    if (group != nullptr) {
        state->groupPaused = group->Flag();
    }
    state->root = root;
    state->leaf = root;
    // This reference belongs to the entry in running_; End or Stop gives it back.
    state->refs = 1;
    state->slot = running_.size();
    running_.push_back(state);
    root.promise().state_ = state;

    RoutineHandle handle(state);
    FirstError error;
    Step(*state, error);
    error.RethrowIfAny();
    return handle;
}

void RoutineScheduler::ResumeFrame(double dt) {
    if (inPass_) {
        throw std::logic_error("ResumeFrame called from inside the resume pass");
    }
    // Read once, so that all waits of the pass are compared with the same number.
    passFrame_ = currentFrame_();
    inPass_ = true;
    FirstError firstError;
    // Routines started during the pass sit past count: their first resume is next frame.
    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState* state = running_[i];
        if (state == nullptr) {
            continue;
        }
        // Ending or stopping the routine during its turn gives up the list's reference; this one
        // keeps the state readable until the turn is over.
        Retain(*state);
        if (!state->host.Alive()) {
            End(*state);
        } else if (!state->StandsStill() && state->WaitOver(passFrame_, dt)) {
            Step(*state, firstError);
        }
        Release(*state);
    }
    inPass_ = false;
    EndStoppedOfEndedHosts();
    Compact();
    firstError.RethrowIfAny();
}

void RoutineScheduler::StopAll(const LifetimeView& host) {
    // Goes by index and rereads the size, because Stop may destroy a frame whose locals start
    // routines and so grow running_.
    for (std::size_t i = 0; i < running_.size(); ++i) {
        if (running_[i] != nullptr && running_[i]->host.SameOwner(host)) {
            Stop(*running_[i]);
        }
    }
}

void RoutineScheduler::Retain(RoutineState& state) {
    ++state.refs;
}

// A state that gets to zero without having ended is a stopped one, as running_ would still hold a
// reference; its coroutine is destroyed here along with it.
void RoutineScheduler::Release(RoutineState& state) {
    if (--state.refs > 0) {
        return;
    }
    // Guards against handles copied and dropped by the destructors of the frame's locals.
    state.refs = 1;
    if (!state.ended) {
        state.ended = true;
        if (state.scheduler != nullptr) {
            state.scheduler->Unlink(state);
        }
        std::exchange(state.root, {}).destroy();
    }
    delete &state;
}

void RoutineScheduler::Stop(RoutineState& state) {
    if (state.ended || state.slot == RoutineState::kNotRunning) {
        return;
    }
    Unlink(state);
    state.stopped = true;
    // Listed before the Release, which may destroy the routine and take it out of stopped_ again.
    // The state must not be touched after that call.
    stopped_.push_back(&state);
    Release(state);
}

void RoutineScheduler::Resume(RoutineState& state) {
    if (state.ended || !state.stopped) {
        return;
    }
    if (!state.host.Alive()) {
        End(state);
        return;
    }
    // The routine goes to the end of running_, not to its old place, and is not stepped here: its
    // pending wait goes on with a later pass.
    Unlink(state);
    Retain(state);
    state.slot = running_.size();
    running_.push_back(&state);
}

void RoutineScheduler::Step(RoutineState& state, FirstError& firstError) {
    // While this is set, End only marks the routine, so one that ends itself keeps its frame until
    // resume returns.
    state.stepping = true;
    state.leaf.resume();
    state.stepping = false;
    if (state.root.done()) {
        if (std::exception_ptr error = state.root.promise().TakeError()) {
            if (report_) {
                report_(state.host, std::move(error));
            } else {
                firstError.Keep(std::move(error));
            }
        }
        End(state);
    } else if (state.endWhenStepDone) {
        End(state);
    }
}

void RoutineScheduler::End(RoutineState& state) {
    if (state.ended) {
        return;
    }
    if (state.stepping) {
        // Never destroy a frame that is running; the step's caller ends it afterwards.
        state.endWhenStepDone = true;
        return;
    }
    // Set before the frame is destroyed, so that an End reached from the destructors of its locals
    // returns at once.
    state.ended = true;
    // Read before Unlink clears the slot: only a routine in running_ has a list reference to
    // release at the end.
    const bool heldHere = state.slot != RoutineState::kNotRunning;
    Unlink(state);
    std::exchange(state.root, {}).destroy();
    std::vector<detail::TaskPromiseBase*> waiters = std::move(state.waiters);
    for (detail::TaskPromiseBase* waiting : waiters) {
        waiting->Continue();
    }
    if (heldHere) {
        Release(state);
    }
}

void RoutineScheduler::Unlink(RoutineState& state) {
    if (state.slot != RoutineState::kNotRunning) {
        // Nulled, not erased: the pass walks by index, and the other states' slots must stay
        // right.
        running_[state.slot] = nullptr;
        ++holes_;
        state.slot = RoutineState::kNotRunning;
    }
    if (state.stopped) {
        stopped_.erase(std::find(stopped_.begin(), stopped_.end(), &state));
        state.stopped = false;
    }
}

void RoutineScheduler::EndStoppedOfEndedHosts() {
    std::vector<RoutineState*> orphans;
    for (RoutineState* state : stopped_) {
        if (!state->host.Alive()) {
            orphans.push_back(state);
            // Held while the list is worked through, because End changes stopped_ and may release
            // other orphans.
            Retain(*state);
        }
    }
    for (RoutineState* state : orphans) {
        End(*state);
        Release(*state);
    }
}

// Must not run inside the pass, whose index would then skip entries. With [A, null, B] the list
// becomes [A, B] and B's slot goes from 2 to 1.
void RoutineScheduler::Compact() {
    if (holes_ == 0) {
        return;
    }
    std::erase(running_, nullptr);
    for (std::size_t i = 0; i < running_.size(); ++i) {
        running_[i]->slot = i;
    }
    holes_ = 0;
}

} // namespace engine
