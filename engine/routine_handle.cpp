#include "engine/routine_handle.h"

#include "engine/routine_scheduler.h"
#include "engine/routine_state.h"

namespace engine {

RoutineHandle::RoutineHandle(detail::RoutineState* state) : state_(state) {
    RoutineScheduler::Retain(*state_);
}

RoutineHandle::RoutineHandle(const RoutineHandle& other) : state_(other.state_) {
    if (state_ != nullptr) {
        RoutineScheduler::Retain(*state_);
    }
}

RoutineHandle::RoutineHandle(RoutineHandle&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}

RoutineHandle& RoutineHandle::operator=(RoutineHandle other) noexcept {
    std::swap(state_, other.state_);
    return *this;
}

RoutineHandle::~RoutineHandle() {
    if (state_ != nullptr) {
        RoutineScheduler::Release(*state_);
    }
}

void RoutineHandle::Stop() {
    if (state_ != nullptr && state_->scheduler != nullptr) {
        state_->scheduler->Stop(*state_);
    }
}

void RoutineHandle::Resume() {
    if (state_ != nullptr && state_->scheduler != nullptr) {
        state_->scheduler->Resume(*state_);
    }
}

bool RoutineHandle::IsRunning() const {
    return state_ != nullptr && !state_->ended && state_->slot != detail::RoutineState::kNotRunning;
}

bool RoutineHandle::IsStopped() const {
    return state_ != nullptr && state_->stopped;
}

bool RoutineHandle::IsDone() const {
    return state_ == nullptr || state_->ended;
}

bool RoutineHandle::RanToEnd() const {
    return state_ != nullptr && state_->ranToEnd;
}

void RoutineHandle::AddWaiter(detail::TaskPromiseBase* waiting) const {
    state_->waiters.push_back(waiting);
}

} // namespace engine
