#include "engine/main_thread_dispatcher.h"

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
    for (auto& action : batch) {
        action();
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
