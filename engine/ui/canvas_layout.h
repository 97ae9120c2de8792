#pragma once

#include "engine/drawing/screen_placement.h"
#include "engine/ui/ui_node.h"
#include "engine/vector.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;

// Lays out one canvas tree: every active rect transform gets its rect and screen placement, and
// every active object its node, appended in draw order.
class CanvasLayout {
public:
    // A canvas over the screen: its rect is the screen in canvas units.
    static void LayOutScreenCanvas(Canvas& canvas, Vector2 screenSize, std::vector<UiNode>& nodes);
    // A canvas placed in the world: its rect is its own, at the placement given.
    static void LayOutWorldCanvas(Canvas& canvas, const drawing::ScreenPlacement& placement,
                                  std::vector<UiNode>& nodes);

private:
    static void LayOutChildren(GameObject& parent, const UiNode& parentNode, std::vector<UiNode>& nodes);
    static void Append(GameObject& object, UiNode node, std::vector<UiNode>& nodes);
};

} // namespace engine::ui
