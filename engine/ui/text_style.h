#pragma once

namespace engine::ui {

// Where a text's lines sit in its rect.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
// Wrap breaks lines at the rect's width; Overflow lets them run past it.
enum class HorizontalWrap { Wrap, Overflow };
// Truncate drops the lines below the rect; Overflow draws them.
enum class VerticalWrap { Truncate, Overflow };

} // namespace engine::ui
