#pragma once

#include <string_view>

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

bool FromName(std::string_view name, TextAnchor& value);
bool FromName(std::string_view name, HorizontalWrap& value);
bool FromName(std::string_view name, VerticalWrap& value);

} // namespace engine::ui
