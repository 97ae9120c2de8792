#pragma once

#include "engine/lifetime.h"

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace engine {

// Thrown at the awaiting point of a task whose owner has ended, and at the awaiter of a
// completion that was dropped before it was set.
class TaskCancelled : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Receives the error of a task nobody will ever look at (a forgotten task that failed).
// The default writes it to standard error; tests install their own.
void SetUnobservedTaskErrorHandler(std::function<void(std::exception_ptr)> handler);

template <typename T> class Task;

namespace detail {

// What every task promise shares: the owner check, the continuation and the error.
class TaskPromiseBase {
public:
    TaskPromiseBase() = default;
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error_ = std::current_exception(); }

    void BindTo(LifetimeView owner) { owner_ = std::move(owner); }
    // The task continues on the main loop; when its owner has ended it is cancelled there.
    void Continue() { ResumeTarget().resume(); }
    std::coroutine_handle<> ResumeTarget() {
        if (owner_ && !owner_->Alive()) {
            cancelled_ = true;
        }
        return self_;
    }
    void ThrowIfCancelled() const {
        if (cancelled_) {
            throw TaskCancelled("the task's owner has ended");
        }
    }

    void SetAwaiter(TaskPromiseBase* awaiter) { awaiter_ = awaiter; }
    bool HasAwaiter() const { return awaiter_ != nullptr; }
    void Detach() { detached_ = true; }
    void RethrowError() {
        errorObserved_ = true;
        if (error_) {
            std::rethrow_exception(error_);
        }
    }

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <std::derived_from<TaskPromiseBase> P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> finished) noexcept {
            TaskPromiseBase& promise = finished.promise();
            if (promise.awaiter_ != nullptr) {
                return promise.awaiter_->ResumeTarget();
            }
            if (promise.detached_) {
                // Nobody holds a forgotten task: it frees itself once it has ended.
                finished.destroy();
            }
            return std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

protected:
    ~TaskPromiseBase() {
        if (error_ && !errorObserved_) {
            ReportUnobservedErrorUnlessCancelled();
        }
    }
    void SetSelf(std::coroutine_handle<> self) { self_ = self; }

private:
    void ReportUnobservedErrorUnlessCancelled() noexcept;

    std::coroutine_handle<> self_;
    std::optional<LifetimeView> owner_;
    TaskPromiseBase* awaiter_ = nullptr;
    std::exception_ptr error_;
    bool cancelled_ = false;
    bool detached_ = false;
    bool errorObserved_ = false;
};

// Parks a task on something the main loop completes later, and brings it back through
// the owner check. Awaiters of tasks, routines and completions share it.
class TaskSuspension {
public:
    template <std::derived_from<TaskPromiseBase> P> void Park(std::coroutine_handle<P> waiting) {
        waiting_ = &waiting.promise();
    }
    TaskPromiseBase* Waiting() const { return waiting_; }
    void ThrowIfCancelled() const {
        if (waiting_ != nullptr) {
            waiting_->ThrowIfCancelled();
        }
    }

private:
    TaskPromiseBase* waiting_ = nullptr;
};

template <typename T> class TaskPromise final : public TaskPromiseBase {
public:
    TaskPromise() { SetSelf(std::coroutine_handle<TaskPromise>::from_promise(*this)); }
    Task<T> get_return_object();
    template <typename U>
    requires std::convertible_to<U, T>
    void return_value(U&& value) { value_.emplace(std::forward<U>(value)); }
    T TakeValue() {
        RethrowError();
        return std::move(*value_);
    }

private:
    std::optional<T> value_;
};

template <> class TaskPromise<void> final : public TaskPromiseBase {
public:
    TaskPromise() { SetSelf(std::coroutine_handle<TaskPromise>::from_promise(*this)); }
    Task<void> get_return_object();
    void return_void() {}
    void TakeValue() { RethrowError(); }
};

} // namespace detail

// An eager async task: its body runs at once up to its first wait, and it is resumed only by
// the main loop (a finished task it awaits, a routine's end, a completion being set).
// Dropping an unfinished task lets it run on, like Forget().
template <typename T = void> class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    // Cancels the task at its next resumption once owner has ended.
    Task& BindTo(LifetimeView owner) & {
        RequireHandle().promise().BindTo(std::move(owner));
        return *this;
    }
    Task&& BindTo(LifetimeView owner) && { return std::move(BindTo(std::move(owner))); }

    // Lets the task run on by itself; its frame is freed when it ends.
    void Forget() && { Release(); }

    bool IsDone() const { return handle_ && handle_.done(); }
    // The result of a finished task (taken once); rethrows its error.
    T Get() {
        if (!IsDone()) {
            throw std::logic_error("Task::Get on a task that has not finished");
        }
        return handle_.promise().TakeValue();
    }

    class Awaiter {
    public:
        explicit Awaiter(Handle awaited) : awaited_(awaited) {}
        bool await_ready() const noexcept { return awaited_.done(); }
        template <std::derived_from<detail::TaskPromiseBase> P>
        void await_suspend(std::coroutine_handle<P> waiting) {
            suspension_.Park(waiting);
            awaited_.promise().SetAwaiter(suspension_.Waiting());
        }
        T await_resume() {
            suspension_.ThrowIfCancelled();
            return awaited_.promise().TakeValue();
        }

    private:
        Handle awaited_;
        detail::TaskSuspension suspension_;
    };
    Awaiter operator co_await() & { return Awaiter(RequireAwaitable()); }
    Awaiter operator co_await() && { return Awaiter(RequireAwaitable()); }

private:
    friend class detail::TaskPromise<T>;
    explicit Task(Handle handle) : handle_(handle) {}

    Handle RequireHandle() const {
        if (!handle_) {
            throw std::logic_error("use of an empty Task");
        }
        return handle_;
    }
    Handle RequireAwaitable() const {
        Handle handle = RequireHandle();
        if (handle.promise().HasAwaiter()) {
            throw std::logic_error("a Task can be awaited by one waiter only");
        }
        return handle;
    }
    void Release() {
        if (!handle_) {
            return;
        }
        if (handle_.done()) {
            handle_.destroy();
        } else {
            handle_.promise().Detach();
        }
        handle_ = {};
    }

    Handle handle_;
};

namespace detail {

template <typename T> Task<T> TaskPromise<T>::get_return_object() {
    return Task<T>(std::coroutine_handle<TaskPromise>::from_promise(*this));
}

inline Task<void> TaskPromise<void>::get_return_object() {
    return Task<void>(std::coroutine_handle<TaskPromise>::from_promise(*this));
}

} // namespace detail

} // namespace engine
