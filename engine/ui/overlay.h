#pragma once

#include "engine/color.h"
#include "engine/rect.h"
#include "engine/ui/draw_list.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Input;
}

namespace engine::ui {

// Immediate-mode drawing over everything else, in screen pixels: what a frame's behaviours ask
// for is drawn at the end of that frame and then forgotten (developer panels, debug labels).
class Overlay {
public:
    explicit Overlay(const Input& input) : input_(input) {}

    void Fill(Rect area, Color color);
    // An outline `thickness` pixels wide inside the area.
    void Box(Rect area, Color color, float thickness = 2);
    void Label(Vector2 topLeft, std::string utf8, float pixelSize = 20, Color color = {1, 1, 1, 1});
    // Draws a button; true on the frame the pointer is released over it after going down on it.
    bool Button(Rect area, std::string label, float pixelSize = 20);

    // The start of a frame: what the last frame asked for is dropped.
    void BeginFrame();
    void AppendTo(DrawList& list) const;

private:
    const Input& input_;
    std::vector<DrawCommand> commands_;
    std::optional<Vector2> pressedAt_;
};

} // namespace engine::ui
