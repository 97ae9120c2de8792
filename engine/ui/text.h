#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

#include <string>
#include <vector>

namespace engine::ui {

class TextMeasurer;

// A UI text. With markup on (the default) `<color=...>` and `<size=N>` tags style its runs; every
// text that shows a player's or a peer's words turns markup off, so tags show as typed. It is laid
// out again only when its string, size, rect or layout settings change.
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

    // The lines as last laid out (screen pixels from the rect's top left).
    const std::vector<PlacedRun>& Runs() const { return runs_; }

    void AppendDrawCommands(const drawing::DrawContext& context) override;

private:
    struct LayoutKey {
        std::string text;
        int fontSize = 0;
        bool richText = true;
        TextLayoutRequest request;
        const TextMeasurer* measurer = nullptr;
    };

    std::string text_;
    LayoutKey laidOut_;
    bool hasLayout_ = false;
    std::vector<PlacedRun> runs_;
};

} // namespace engine::ui
