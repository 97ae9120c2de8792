#pragma once

#include <memory>
#include <utility>

namespace engine {

class LifetimeView;

// The liveness of an owner (a behaviour, a dialog, a test fixture). Routines, timers and
// subscriptions keep a LifetimeView and stop once the owner's lifetime has ended.
class Lifetime {
public:
    Lifetime() : alive_(std::make_shared<bool>(true)) {}
    ~Lifetime() { End(); }
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    void End() { *alive_ = false; }
    bool Alive() const { return *alive_; }
    LifetimeView View() const;

private:
    std::shared_ptr<bool> alive_;
};

// A cheap, copyable view of a Lifetime; a default view is never alive.
class LifetimeView {
public:
    LifetimeView() = default;
    bool Alive() const { return alive_ != nullptr && *alive_; }
    // Two views of the same owner compare equal (for "stop everything of this owner").
    bool SameOwner(const LifetimeView& other) const { return alive_ == other.alive_; }

private:
    friend class Lifetime;
    explicit LifetimeView(std::shared_ptr<bool> alive) : alive_(std::move(alive)) {}
    std::shared_ptr<bool> alive_;
};

inline LifetimeView Lifetime::View() const {
    return LifetimeView(alive_);
}

} // namespace engine
