#pragma once

#include "engine/ui/graphic.h"

#include <string>

namespace engine::ui {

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
enum class HorizontalWrap { Wrap, Overflow };
enum class VerticalWrap { Truncate, Overflow };

// A UI text. With markup on (the default) `<color=...>` and `<size=N>` tags style its runs; every
// text that shows a player's or a peer's words turns markup off, so tags show as typed.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    // The string as set, tags as typed.
    const std::string& GetText() const { return text_; }
    void SetText(std::string text);

    int fontSize = 32;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrap horizontalOverflow = HorizontalWrap::Wrap;
    VerticalWrap verticalOverflow = VerticalWrap::Truncate;
    bool supportRichText = true;

private:
    std::string text_;
};

} // namespace engine::ui
