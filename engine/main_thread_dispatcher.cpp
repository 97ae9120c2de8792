#include "engine/main_thread_dispatcher.h"

#include <exception>
#include <utility>

namespace engine {

MainThreadDispatcher& MainThreadDispatcher::Instance() {
    static MainThreadDispatcher dispatcher;
    return dispatcher;
}

void MainThreadDispatcher::Post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(action));
}

void MainThreadDispatcher::Drain() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(queue_);
    }
    // One action's error must not cost the actions queued behind it: they came from other threads
    // and cannot be posted again.
    std::exception_ptr firstError;
    for (auto& action : batch) {
        try {
            action();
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

std::size_t MainThreadDispatcher::Pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void MainThreadDispatcher::Clear() {
    std::lock_guard lock(mutex_);
    queue_.clear();
}

} // namespace engine
