#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work handed to the main thread from any thread, run in posting order during the frame's drain.
// A post made while the drain runs, or from the main thread itself, waits for the next frame.
class MainThreadDispatcher {
public:
    static MainThreadDispatcher& Instance();

    void Post(std::function<void()> action);
    // Runs what was queued before the call began. An action's error is rethrown once all of them ran.
    void Drain();
    std::size_t Pending() const;
    // Drops everything queued (scene tear-down in tests).
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

} // namespace engine
