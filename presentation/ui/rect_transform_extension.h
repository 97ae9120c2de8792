#pragma once

namespace engine::ui {
class RectTransform;
}

// The size of a rect as authored (its size delta).
class RectTransformExtension {
public:
    static float GetWidth(const engine::ui::RectTransform& rect);
    static float GetHeight(const engine::ui::RectTransform& rect);
    static void SetWidth(engine::ui::RectTransform& rect, float width);
    static void SetHeight(engine::ui::RectTransform& rect, float height);
    static void SetSize(engine::ui::RectTransform& rect, float width, float height);
};
