#pragma once

#include "engine/task.h"
#include "engine/task_completion.h"

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

// One answer that any number of tasks wait for: a load in flight that later askers join instead
// of starting their own. The waiters continue inside SetResult / SetError, in the order they began
// to wait; one that asks after the answer has it at once. Dropping it unset cancels the waiters.
// Main thread only.
template <typename T> class SharedCompletion {
public:
    SharedCompletion() = default;
    SharedCompletion(const SharedCompletion&) = delete;
    SharedCompletion& operator=(const SharedCompletion&) = delete;

    bool IsSet() const { return value_.has_value() || error_ != nullptr; }

    // The answer, a copy for each waiter.
    Task<T> Wait() {
        if (!IsSet()) {
            waiters_.emplace_back();
            co_return co_await waiters_.back().Wait();
        }
        if (error_) {
            std::rethrow_exception(error_);
        }
        co_return *value_;
    }

    // A waiter that continues may drop this completion, so the waking uses only local copies.
    void SetResult(T value) {
        RequireUnset();
        value_.emplace(value);
        for (auto& waiter : std::exchange(waiters_, {})) {
            waiter.SetResult(value);
        }
    }
    void SetError(std::exception_ptr error) {
        RequireUnset();
        error_ = error;
        for (auto& waiter : std::exchange(waiters_, {})) {
            waiter.SetError(error);
        }
    }

private:
    void RequireUnset() const {
        if (IsSet()) {
            throw std::logic_error("SharedCompletion set twice");
        }
    }

    std::optional<T> value_;
    std::exception_ptr error_;
    std::vector<TaskCompletion<T>> waiters_;
};

} // namespace engine
