#include "engine/main_thread_dispatcher.h"

#include "engine/run_all.h"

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
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(queue_);
    }
    // The actions came from other threads and cannot be posted again, so each one runs.
    RunAll(batch);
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
