#pragma once

#include "engine/drawing/screen_placement.h"
#include "engine/rect.h"

#include <cstdint>
#include <optional>

namespace engine {
class GameObject;
}

namespace engine::ui {

class Graphic;
class RectTransform;

// One UI object of a frame's layout, in draw order (a canvas tree depth first). Drawing and
// raycasts both walk these, so they agree on what is in front.
struct UiNode {
    GameObject* object = nullptr;
    // Null for an object under a canvas that has only a plain transform.
    RectTransform* rect = nullptr;
    Graphic* graphic = nullptr;
    drawing::ScreenPlacement placement;
    Rect localRect;
    // The masks of its ancestors, intersected; nothing when none clips it.
    std::optional<Rect> clip;
    // It has a rect mask: what lies under it is clipped to its screen rect.
    bool masks = false;
    // Index past the last node of its subtree.
    std::uint32_t subtreeEnd = 0;
};

} // namespace engine::ui
