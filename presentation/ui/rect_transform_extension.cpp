/*
 * Reads and writes a rect's sizeDelta directly, one axis or both. A panel stretched by its anchors
 * alone, as SafeAreaPanel leaves it, therefore reports a width and height of 0, not its drawn
 * size.
 */
#include "presentation/ui/rect_transform_extension.h"

#include "engine/ui/rect_transform.h"

float RectTransformExtension::GetWidth(const engine::ui::RectTransform& rect) {
    return rect.sizeDelta.x;
}

float RectTransformExtension::GetHeight(const engine::ui::RectTransform& rect) {
    return rect.sizeDelta.y;
}

void RectTransformExtension::SetWidth(engine::ui::RectTransform& rect, float width) {
    rect.sizeDelta.x = width;
}

void RectTransformExtension::SetHeight(engine::ui::RectTransform& rect, float height) {
    rect.sizeDelta.y = height;
}

void RectTransformExtension::SetSize(engine::ui::RectTransform& rect, float width, float height) {
    rect.sizeDelta = {width, height};
}
