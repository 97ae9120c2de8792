#pragma once

#include "engine/color.h"
#include "engine/rect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine::ui {

// A sprite whose opaque pixels are the only ones a quad shows through (a unit's outline for its
// hit flash). Its pixels count where they are at least MinOpaque opaque, so soft shadows and
// glows around a picture are no part of its outline.
struct DrawMask {
    static constexpr float MinOpaque = 0.25f;

    // Empty: the quad is not masked.
    std::string spriteAddress;
    // Where the mask sprite lies, in screen pixels, in the quad's own frame before its rotation
    // (the frame its destination is given in). It turns and mirrors with the quad.
    Rect area;
};

// What one frame draws, in order, in screen pixels (origin top left, y down). Built at frame
// step 12 from the world; a back end (window, offscreen surface, recorder) only replays it.
struct DrawQuad {
    // Empty: a plain fill in `color`.
    std::string spriteAddress;
    // Destination in screen pixels; a back end rasterises vector art at this size.
    Rect destination;
    // Part of the sprite drawn, in 0..1 of its own size (fill amounts, nine-slice pieces).
    Rect source{0, 0, 1, 1};
    Color color{1, 1, 1, 1};
    // Degrees, clockwise on screen, about the destination's centre.
    float rotation = 0;
    bool flipX = false;
    DrawMask mask;
};

struct DrawText {
    // One laid-out line of plain text (markup already applied), drawn with its top left at
    // `position`.
    std::string utf8;
    Vector2 position;
    float pixelSize = 0;
    Color color{1, 1, 1, 1};
};

// Restricts the commands after it to a screen rectangle until the matching pop. A pushed area
// already lies within every clip around it; a pop restores the clip before its push.
struct DrawClip {
    Rect area;
    bool push = true;
};

struct DrawCommand {
    enum class Kind : std::uint8_t { Quad, Text, Clip };
    Kind kind = Kind::Quad;
    DrawQuad quad;
    DrawText text;
    DrawClip clip;
};

struct DrawList {
    int screenWidth = 0;
    int screenHeight = 0;
    Color clearColor{0.08f, 0.09f, 0.12f, 1};
    std::vector<DrawCommand> commands;

    void Clear() { commands.clear(); }
};

// Measures text the way the back end draws it, so layout and drawing agree. The SDL back end
// answers from its font; tests use a fixed-advance twin.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width in pixels of one line of plain UTF-8 text at the pixel size.
    virtual float LineWidth(const std::string& utf8, float pixelSize) const = 0;
    // Distance between two lines' tops at the pixel size.
    virtual float LineHeight(float pixelSize) const = 0;
};

} // namespace engine::ui
