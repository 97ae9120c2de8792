#pragma once

#include "engine/rect.h"
#include "engine/vector.h"

namespace engine::drawing {

// Where an object's local space lies on screen this frame: its origin in screen pixels, the
// pixels one local unit spans along each axis, and its rotation in degrees, clockwise on screen.
// Local space has y up, like the canvas and the world.
struct ScreenPlacement {
    Vector2 origin;
    Vector2 scale{1, 1};
    float rotation = 0;

    Vector2 ToScreen(Vector2 local) const;
    // The inverse; a zero scale maps every point to the origin.
    Vector2 ToLocal(Vector2 screen) const;
    // A child placed at `localPosition` with its own scale and counter-clockwise rotation.
    ScreenPlacement Child(Vector2 localPosition, Vector2 localScale, float localRotationDegrees) const;
    // The axis-aligned screen rect of a local rect, rotation left out.
    Rect ScreenRectOf(const Rect& localRect) const;
};

} // namespace engine::drawing
