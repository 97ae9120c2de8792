#pragma once

#include "engine/task.h"

#include <exception>
#include <vector>

namespace engine {

// Finishes once every task has finished; the results keep the tasks' order. When some fail,
// it still waits for all of them and then rethrows the first failure in list order.
template <typename T> Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<T> results;
    results.reserve(tasks.size());
    std::exception_ptr firstError;
    for (Task<T>& task : tasks) {
        try {
            results.push_back(co_await task);
        } catch (...) {
            if (!firstError) {
                firstError = std::current_exception();
            }
        }
    }
    if (firstError) {
        std::rethrow_exception(firstError);
    }
    co_return results;
}

inline Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr firstError;
    for (Task<void>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!firstError) {
                firstError = std::current_exception();
            }
        }
    }
    if (firstError) {
        std::rethrow_exception(firstError);
    }
}

} // namespace engine
