#pragma once

#include "engine/first_error.h"
#include "engine/lifetime.h"

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

// A weak handle to one subscription. Dropping it keeps the subscription; it ends with its owner.
class Subscription {
public:
    Subscription() = default;
    void Dispose() {
        if (auto disposed = disposed_.lock()) {
            *disposed = true;
        }
    }
    bool IsDisposed() const {
        auto disposed = disposed_.lock();
        return !disposed || *disposed;
    }

private:
    template <typename... T> friend class Subject;
    explicit Subscription(std::weak_ptr<bool> disposed) : disposed_(std::move(disposed)) {}
    std::weak_ptr<bool> disposed_;
};

// A broadcast to every live subscriber, in subscription order. A callback may subscribe,
// dispose or send again: a subscriber added during a send first hears the next one, and one
// disposed during a send hears nothing more.
template <typename... T> class Subject {
public:
    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    Subscription Subscribe(LifetimeView owner, std::function<void(const T&...)> callback) {
        if (!callback) {
            throw std::invalid_argument("a subscription needs a callback");
        }
        auto entry =
            std::make_shared<Entry>(Entry{std::move(owner), std::move(callback), std::make_shared<bool>()});
        Subscription subscription(entry->disposed);
        entries_.push_back(std::move(entry));
        return subscription;
    }

    // A callback's error is rethrown once every subscriber has heard the value.
    void OnNext(const T&... values) {
        FirstError firstError;
        ++sending_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Held so a callback that drops the last trace of its subscription stays callable.
            std::shared_ptr<Entry> entry = entries_[i];
            if (!entry->Live()) {
                continue;
            }
            try {
                entry->callback(values...);
            } catch (...) {
                firstError.Capture();
            }
        }
        if (--sending_ == 0) {
            std::erase_if(entries_, [](const std::shared_ptr<Entry>& entry) { return !entry->Live(); });
        }
        firstError.RethrowIfAny();
    }

    std::size_t SubscriberCount() const {
        std::size_t live = 0;
        for (const auto& entry : entries_) {
            live += entry->Live() ? 1 : 0;
        }
        return live;
    }

private:
    struct Entry {
        bool Live() const { return !*disposed && owner.Alive(); }
        LifetimeView owner;
        std::function<void(const T&...)> callback;
        std::shared_ptr<bool> disposed;
    };

    std::vector<std::shared_ptr<Entry>> entries_;
    int sending_ = 0;
};

} // namespace engine
