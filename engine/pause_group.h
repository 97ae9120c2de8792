#pragma once

#include <memory>

namespace engine {

// Routines, timers and animators that stand still together, e.g. a battle's while a help talk
// pauses it. What joins a group keeps its flag, so it may outlive the group.
class PauseGroup {
public:
    PauseGroup() : paused_(std::make_shared<bool>(false)) {}
    void SetPaused(bool paused) { *paused_ = paused; }
    bool IsPaused() const { return *paused_; }
    std::shared_ptr<const bool> Flag() const { return paused_; }

private:
    std::shared_ptr<bool> paused_;
};

} // namespace engine
