#pragma once

#include "engine/first_error.h"
#include "engine/task.h"

#include <vector>

namespace engine {

// Finishes once every task has finished; the results keep the tasks' order. When some fail,
// it still waits for all of them and then rethrows the first failure in list order.
template <typename T> Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<T> results;
    results.reserve(tasks.size());
    FirstError firstError;
    for (Task<T>& task : tasks) {
        try {
            results.push_back(co_await task);
        } catch (...) {
            firstError.Capture();
        }
    }
    firstError.RethrowIfAny();
    co_return results;
}

inline Task<void> WhenAll(std::vector<Task<void>> tasks) {
    FirstError firstError;
    for (Task<void>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            firstError.Capture();
        }
    }
    firstError.RethrowIfAny();
}

} // namespace engine
