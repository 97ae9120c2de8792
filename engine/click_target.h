#pragma once

#include "engine/component.h"
#include "engine/rect.h"

#include <functional>
#include <utility>

namespace engine {

// A screen area that reports a click: the pointer pressed and released over it, with no other
// target in front of it at either moment. Clicks are dispatched before the frame's updates.
class ClickTarget : public Component {
public:
    const Rect& ScreenRect() const { return screenRect_; }
    void SetScreenRect(Rect rect) { screenRect_ = rect; }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    void SetOnClick(std::function<void()> onClick) { onClick_ = std::move(onClick); }
    // The pointer went down on it and has not been released yet.
    bool Pressed() const { return pressed_; }

private:
    friend class ClickDispatcher;
    Rect screenRect_;
    bool interactable_ = true;
    bool pressed_ = false;
    std::function<void()> onClick_;
};

} // namespace engine
