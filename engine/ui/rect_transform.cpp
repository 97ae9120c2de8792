#include "engine/ui/rect_transform.h"

namespace engine::ui {

Vector2 RectTransform::OffsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vector2 RectTransform::OffsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x),
            anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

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

} // namespace engine::ui
