#pragma once

#include "engine/rect.h"

#include <optional>

namespace engine {
class GameObject;
}

namespace engine::ui {

// The object's rectangle on screen as of the last layout (pixels, origin top left, y down): a UI
// object's laid-out rect, a sprite's drawn bounds; nothing for an object that is inactive, not yet
// laid out or shows nothing.
std::optional<Rect> ScreenRectOf(const GameObject& object);

} // namespace engine::ui
