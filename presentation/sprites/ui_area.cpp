/*
 * Makes a child object whose rectangle follows the size of its parent area.
 */
#include "presentation/sprites/ui_area.h"

#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"

#include <utility>

namespace presentation {

engine::GameObject& CreateAreaChild(engine::GameObject& area, std::string name) {
    engine::GameObject& child = area.GetWorld().CreateObject(std::move(name), &area);
    auto& rect = child.AddComponent<engine::ui::RectTransform>();
    // Anchors on opposite corners with a zero sizeDelta give the child exactly the area's size.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    return child;
}

} // namespace presentation
