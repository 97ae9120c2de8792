#pragma once

#include "engine/task.h"

#include <coroutine>

namespace engine {

namespace detail {
struct RoutineState;
} // namespace detail

// A shared handle to a started routine. While stopped, the handles keep its frame so it can be
// resumed from where it stood; a stopped routine nobody holds any more is ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(const RoutineHandle& other);
    RoutineHandle(RoutineHandle&& other) noexcept;
    RoutineHandle& operator=(RoutineHandle other) noexcept;
    ~RoutineHandle();

    // Takes the routine out of the resume passes; it keeps its place in its code.
    void Stop();
    // Puts a stopped routine back, last in start order; it goes on with the wait it stopped in.
    // A routine whose host has ended meanwhile is ended instead.
    void Resume();

    bool IsRunning() const;
    bool IsStopped() const;
    // Ended: ran to its end, or ended with its host or its scheduler. An empty handle is done.
    bool IsDone() const;
    bool RanToEnd() const;

    // Lets a task wait for the routine to end, for whatever reason.
    class Awaiter;
    Awaiter operator co_await() const;

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(detail::RoutineState* state);
    void AddWaiter(detail::TaskPromiseBase* waiting) const;

    detail::RoutineState* state_ = nullptr;
};

class RoutineHandle::Awaiter {
public:
    explicit Awaiter(RoutineHandle routine) : routine_(std::move(routine)) {}
    bool await_ready() const noexcept { return routine_.IsDone(); }
    template <std::derived_from<detail::TaskPromiseBase> P>
    void await_suspend(std::coroutine_handle<P> waiting) {
        suspension_.Park(waiting);
        routine_.AddWaiter(suspension_.Waiting());
    }
    void await_resume() const { suspension_.ThrowIfCancelled(); }

private:
    RoutineHandle routine_;
    detail::TaskSuspension suspension_;
};

inline RoutineHandle::Awaiter RoutineHandle::operator co_await() const {
    return Awaiter(*this);
}

} // namespace engine
