/*
 * Hands newly added children to their watchers and joins a replay with what arrived meanwhile.
 * Publish calls the watchers on its own thread under publishing_, which lets one publish run at a
 * time and is recursive so that a watcher can unsubscribe. mutex_ guards the subscriptions and is
 * released before a watcher is called. ReplayMerge has no lock, so its calls must not overlap.
 */
#include "backend/service/child_feed.h"

#include "backend/wire/http_protocol.h"

#include <algorithm>
#include <vector>

namespace backend {

std::shared_ptr<const FedChild> FedChild::Of(ChildAdded child) {
    // Built before the child is moved from in the next statement.
    std::string event = wire::ChildEvent(child);
    return std::make_shared<const FedChild>(FedChild{std::move(child), std::move(event)});
}

ChildFeed::Subscription ChildFeed::Subscribe(std::string path, Watcher watcher) {
    std::lock_guard lock(mutex_);
    const Subscription subscription = next_++;
    entries_.emplace(subscription, Entry{std::move(path), std::make_shared<Watcher>(std::move(watcher))});
    return subscription;
}

void ChildFeed::Unsubscribe(Subscription subscription) {
    // Waits for a publish that may be calling the watcher, unless that publish is this thread's.
    std::lock_guard publishing(publishing_);
    // Taken after publishing_, the same order as in Publish; the reverse could deadlock.
    std::lock_guard lock(mutex_);
    entries_.erase(subscription);
}

void ChildFeed::Publish(std::string_view path, const FedChildPtr& child) {
    std::lock_guard publishing(publishing_);
    // A copy of the matching watchers, so that callbacks may change entries_. The shared pointer
    // keeps a watcher alive even if its entry is erased during its own call.
    std::vector<std::pair<Subscription, std::shared_ptr<Watcher>>> watchers;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [subscription, entry] : entries_) {
            if (entry.path == path) {
                watchers.emplace_back(subscription, entry.watcher);
            }
        }
    }
    for (const auto& [subscription, watcher] : watchers) {
        // Asked again for each watcher, since one called earlier in this round may have
        // unsubscribed it.
        bool subscribed = false;
        {
            std::lock_guard lock(mutex_);
            subscribed = entries_.contains(subscription);
        }
        if (subscribed) {
            (*watcher)(child);
        }
    }
}

std::size_t ChildFeed::WatcherCount() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

void ReplayMerge::Live(const FedChildPtr& child) {
    if (!replayed_) {
        held_.push_back(child);
        return;
    }
    Hand(child);
}

void ReplayMerge::Replay(const std::vector<ChildAdded>& children) {
    for (const ChildAdded& child : children) {
        replayedSequences_.push_back(child.sequence);
        Hand(FedChild::Of(child));
    }
    replayed_ = true;
    for (const FedChildPtr& child : held_) {
        // A child can be both stored in time for the replay and published live. With 5 and 6
        // replayed and 6 and 7 held, 6 is skipped here and the order is 5, 6, 7.
        if (std::ranges::find(replayedSequences_, child->child.sequence) == replayedSequences_.end()) {
            Hand(child);
        }
    }
    held_.clear();
    replayedSequences_.clear();
}

void ReplayMerge::Hand(const FedChildPtr& child) {
    last_ = std::max(last_, child->child.sequence);
    deliver_(child);
}

} // namespace backend
