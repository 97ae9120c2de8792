#pragma once

#include "backend/api/node.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

// A child as the feed hands it on, made once for every watcher: the child and its text as one
// server-sent event, so a thousand streams share one copy.
struct FedChild {
    ChildAdded child;
    std::string event;

    static std::shared_ptr<const FedChild> Of(ChildAdded child);
};
using FedChildPtr = std::shared_ptr<const FedChild>;

// Hands each child added under a node to the watchers of that node, on the thread that publishes
// it. Safe from any thread; a watcher may unsubscribe from inside its own call.
class ChildFeed {
public:
    using Watcher = std::function<void(const FedChildPtr& child)>;
    using Subscription = std::uint64_t;

    Subscription Subscribe(std::string path, Watcher watcher);
    // After it returns the watcher is never called again (unless from inside its own call).
    void Unsubscribe(Subscription subscription);
    void Publish(std::string_view path, const FedChildPtr& child);
    std::size_t WatcherCount() const;

private:
    struct Entry {
        std::string path;
        std::shared_ptr<Watcher> watcher;
    };

    mutable std::mutex mutex_;
    std::recursive_mutex publishing_;
    std::uint64_t next_ = 1;
    std::map<Subscription, Entry> entries_;
};

// Puts the replay of a node's children and the children added while it ran into one order, each
// child once: what arrives before the replay is held, and handed on after it unless the replay had it.
class ReplayMerge {
public:
    using Deliver = std::function<void(const FedChildPtr& child)>;

    explicit ReplayMerge(Deliver deliver) : deliver_(std::move(deliver)) {}

    void Live(const FedChildPtr& child);
    void Replay(const std::vector<ChildAdded>& children);
    // The highest sequence handed on.
    std::int64_t LastSequence() const { return last_; }

private:
    Deliver deliver_;
    bool replayed_ = false;
    std::vector<FedChildPtr> held_;
    std::vector<std::int64_t> replayedSequences_;
    std::int64_t last_ = 0;

    void Hand(const FedChildPtr& child);
};

} // namespace backend
