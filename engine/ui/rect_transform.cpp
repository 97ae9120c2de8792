/*
 * Converts between a rectangle's corner offsets and its stored anchored position and size, and
 * places its pivot at a point in the parent's space.
 */
#include "engine/ui/rect_transform.h"

#include "engine/game_object.h"

namespace engine::ui {

Vector2 RectTransform::OffsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vector2 RectTransform::OffsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x),
            anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

// Moves one corner while the opposite one stays put. With position 10, size 100 and pivot 0.5 the
// offsets are -40 and 60; setting the minimum to -20 gives size 80 and position 20, so the maximum
// remains 60.
void RectTransform::SetOffsetMin(Vector2 offset) {
    const Vector2 change = offset - OffsetMin();
    sizeDelta = sizeDelta - change;
    anchoredPosition = anchoredPosition + Vector2{change.x * (1 - pivot.x), change.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 change = offset - OffsetMax();
    sizeDelta = sizeDelta + change;
    anchoredPosition = anchoredPosition + Vector2{change.x * pivot.x, change.y * pivot.y};
}

void RectTransform::SetLocalPosition(Vector2 localPosition) {
    GameObject& object = GetGameObject();
    object.GetTransform().localPosition.x = localPosition.x;
    object.GetTransform().localPosition.y = localPosition.y;
    const GameObject* parent = object.Parent();
    const RectTransform* parentRect = parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
    if (parentRect == nullptr) {
        return;
    }
    const Rect& area = parentRect->LocalRect();
    const auto along = [&](Vector2 fraction) {
        return Vector2{area.x + area.width * fraction.x, area.y + area.height * fraction.y};
    };
    const Vector2 low = along(anchorMin);
    const Vector2 high = along(anchorMax);
    // A parent spanning -200 to 200, anchors 0 and 1 and pivot 0.25 give a reference of -100, so
    // local position 30 becomes anchored position 130.
    const Vector2 reference{low.x + (high.x - low.x) * pivot.x, low.y + (high.y - low.y) * pivot.y};
    anchoredPosition = localPosition - reference;
}

} // namespace engine::ui
