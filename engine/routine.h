#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

class RoutineScheduler;

namespace detail {
struct RoutineState;
class RoutinePromise;
} // namespace detail

// A frame-stepped routine: a lazy coroutine that runs only once started on a host through a
// RoutineScheduler (its first step then runs inside the start call) or awaited by another
// routine (it then runs at once, and the awaiting routine goes on in the frame it ends).
class [[nodiscard]] Routine {
public:
    using promise_type = detail::RoutinePromise;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    class Awaiter {
    public:
        explicit Awaiter(Handle child) : child_(child) {}
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const;

    private:
        Handle child_;
    };
    // Runs this routine nested in the awaiting one; it can be awaited once.
    Awaiter operator co_await() &;
    Awaiter operator co_await() && { return operator co_await(); }

private:
    friend class detail::RoutinePromise;
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : handle_(handle) {}
    // Hands the frame to the scheduler that starts it.
    Handle TakeUnstarted();

    Handle handle_;
};

// Parks the routine until the next frame's resume pass.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
};

// Parks the routine for this many resume passes; 0 or less goes on at once.
struct WaitFrames {
    int frames = 1;
    bool await_ready() const noexcept { return frames <= 0; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
};

// Parks the routine until the frame time summed over the following resume passes reaches
// seconds; 0 or less goes on at once.
struct WaitSeconds {
    double seconds = 0.0;
    bool await_ready() const noexcept { return !(seconds > 0.0); }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
};

namespace detail {

class RoutinePromise {
public:
    Routine get_return_object() { return Routine(Routine::Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error_ = std::current_exception(); }

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Routine::Handle finished) noexcept;
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    RoutineState* State() const { return state_; }
    std::exception_ptr TakeError() { return std::exchange(error_, nullptr); }

private:
    friend class engine::Routine;
    friend class engine::RoutineScheduler;

    RoutineState* state_ = nullptr;
    Routine::Handle parent_;
    std::exception_ptr error_;
    bool started_ = false;
};

} // namespace detail

} // namespace engine
