#pragma once

#include "engine/task.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace engine {

// The producer side of something a task waits for and the main loop finishes later (an asset
// load, a dialog's answer). The waiting task continues inside SetResult / SetError, so they are
// called on the main thread only. Dropping it unset cancels the waiter instead of leaving it
// parked for ever.
template <typename T = void> class TaskCompletion {
    struct State {
        std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
        std::exception_ptr error;
        bool set = false;
        bool awaited = false;
        detail::TaskPromiseBase* waiting = nullptr;
    };

public:
    TaskCompletion() : state_(std::make_shared<State>()) {}
    TaskCompletion(TaskCompletion&&) noexcept = default;
    TaskCompletion& operator=(TaskCompletion&& other) noexcept {
        if (this != &other) {
            Abandon();
            state_ = std::move(other.state_);
        }
        return *this;
    }
    TaskCompletion(const TaskCompletion&) = delete;
    TaskCompletion& operator=(const TaskCompletion&) = delete;
    ~TaskCompletion() { Abandon(); }

    template <typename U = T>
    requires(!std::is_void_v<U>) void SetResult(U value) {
        RequireUnset().value.emplace(std::move(value));
        Finish();
    }
    void SetResult() requires std::is_void_v<T> {
        RequireUnset();
        Finish();
    }
    void SetError(std::exception_ptr error) {
        RequireUnset().error = std::move(error);
        Finish();
    }
    bool IsSet() const { return state_ && state_->set; }

    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<State> state) : state_(std::move(state)) {}
        bool await_ready() const noexcept { return state_->set; }
        template <std::derived_from<detail::TaskPromiseBase> P>
        void await_suspend(std::coroutine_handle<P> waiting) {
            suspension_.Park(waiting);
            state_->waiting = suspension_.Waiting();
        }
        T await_resume() {
            suspension_.ThrowIfCancelled();
            if (state_->error) {
                std::rethrow_exception(state_->error);
            }
            if constexpr (!std::is_void_v<T>) {
                return std::move(*state_->value);
            }
        }

    private:
        std::shared_ptr<State> state_;
        detail::TaskSuspension suspension_;
    };
    // The awaitable for the one task that waits on this completion.
    Awaiter Wait() {
        if (!state_) {
            throw std::logic_error("Wait on a moved-from TaskCompletion");
        }
        if (std::exchange(state_->awaited, true)) {
            throw std::logic_error("a TaskCompletion can be awaited by one task only");
        }
        return Awaiter(state_);
    }

private:
    State& RequireUnset() {
        if (!state_ || state_->set) {
            throw std::logic_error("TaskCompletion set twice");
        }
        return *state_;
    }
    void Finish() {
        state_->set = true;
        if (auto* waiting = std::exchange(state_->waiting, nullptr)) {
            waiting->Continue();
        }
    }
    void Abandon() noexcept {
        if (state_ && !state_->set) {
            state_->error = std::make_exception_ptr(TaskCancelled("the awaited completion was dropped"));
            Finish();
        }
    }

    std::shared_ptr<State> state_;
};

} // namespace engine
