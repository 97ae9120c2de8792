#pragma once

#include "engine/main_thread_dispatcher.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

namespace support {

constexpr auto BackendGuard = std::chrono::seconds(20);

// The result a backend call hands to its completion on a worker thread, waited for on the test's.
template <class T> class Completion {
public:
    auto Callback() {
        return [this](const T& value) {
            {
                std::lock_guard lock(mutex_);
                value_.emplace(value);
            }
            arrived_.notify_all();
        };
    }
    // Throws when none came within the guard.
    T Wait() {
        std::unique_lock lock(mutex_);
        if (!arrived_.wait_for(lock, BackendGuard, [&] { return value_.has_value(); })) {
            throw std::runtime_error("a backend completion never came");
        }
        return *value_;
    }

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::optional<T> value_;
};

// Runs the main thread's posted work until the condition holds; false when the guard ran out.
inline bool PumpUntil(
    const std::function<bool()>& condition,
    std::chrono::milliseconds guard = std::chrono::duration_cast<std::chrono::milliseconds>(BackendGuard)) {
    const auto deadline = std::chrono::steady_clock::now() + guard;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        engine::MainThreadDispatcher::Instance().Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

} // namespace support
