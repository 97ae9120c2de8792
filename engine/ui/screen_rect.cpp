/*
 * Reads an object's screen rectangle from its RectTransform, or gives nothing when the object is
 * inactive, lacks that component or is not laid out.
 */
#include "engine/ui/screen_rect.h"

#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

std::optional<Rect> ScreenRectOf(const GameObject& object) {
    if (!object.ActiveInHierarchy()) {
        return std::nullopt;
    }
    const auto* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr || !rect->LaidOut()) {
        return std::nullopt;
    }
    return rect->ScreenRect();
}

} // namespace engine::ui
