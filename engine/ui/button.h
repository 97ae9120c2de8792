#pragma once

#include "engine/click_target.h"
#include "engine/color.h"

namespace engine::ui {

// A UI button: clicked when the pointer goes down and up over it (through the UI raycast: the
// front-most raycast target under the pointer belongs to the button's object or a child of it).
// Its image is tinted while pressed and when not interactable.
class Button final : public ClickTarget {
public:
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

} // namespace engine::ui
