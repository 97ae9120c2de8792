#include "engine/routine.h"

#include "engine/routine_scheduler.h"
#include "engine/routine_state.h"

#include <stdexcept>

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

Routine::Handle Routine::TakeUnstarted() {
    if (!handle_ || handle_.promise().started_) {
        throw std::logic_error("a Routine can be started once");
    }
    handle_.promise().started_ = true;
    return std::exchange(handle_, {});
}

Routine::Awaiter Routine::operator co_await() & {
    if (!handle_ || handle_.promise().started_) {
        throw std::logic_error("a Routine can be awaited once");
    }
    handle_.promise().started_ = true;
    return Awaiter(handle_);
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
    detail::RoutinePromise& child = child_.promise();
    child.state_ = parent.promise().state_;
    child.parent_ = parent;
    child.state_->leaf = child_;
    return child_;
}

void Routine::Awaiter::await_resume() const {
    if (std::exception_ptr error = child_.promise().TakeError()) {
        std::rethrow_exception(error);
    }
}

std::coroutine_handle<>
detail::RoutinePromise::FinalAwaiter::await_suspend(Routine::Handle finished) noexcept {
    RoutinePromise& promise = finished.promise();
    if (promise.parent_) {
        // The parent goes on in the frame its child ends.
        promise.state_->leaf = promise.parent_;
        return promise.parent_;
    }
    promise.state_->ranToEnd = !promise.error_;
    return std::noop_coroutine();
}

void NextFrame::await_suspend(Routine::Handle routine) const noexcept {
    routine.promise().State()->ParkFrames(routine, 1);
}

void WaitFrames::await_suspend(Routine::Handle routine) const noexcept {
    routine.promise().State()->ParkFrames(routine, frames);
}

void WaitSeconds::await_suspend(Routine::Handle routine) const noexcept {
    routine.promise().State()->ParkSeconds(routine, seconds);
}

void detail::RoutineState::ParkFrames(Routine::Handle routine, int frames) {
    leaf = routine;
    parkedFrame = scheduler->FrameNow();
    waitsSeconds = false;
    framesLeft = frames;
}

void detail::RoutineState::ParkSeconds(Routine::Handle routine, double seconds) {
    leaf = routine;
    parkedFrame = scheduler->FrameNow();
    waitsSeconds = true;
    secondsWaited = 0.0;
    secondsToWait = seconds;
}

} // namespace engine
