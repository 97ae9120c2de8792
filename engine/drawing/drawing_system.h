#pragma once

#include "engine/rect.h"
#include "engine/sprites/sprite_library.h"
#include "engine/ui/draw_list.h"
#include "engine/vector.h"

#include <optional>
#include <vector>

namespace engine {
class Camera;
class ClickTarget;
class Component;
class GameObject;
class Input;
} // namespace engine

namespace engine::drawing {

// Pixels cut off each screen edge for the safe area; the desktop has none unless a test sets them.
struct ScreenInsets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

// What a world draws: it keeps the canvases, sprite renderers and particle emitters as they are
// added, lays the canvases out for the main camera's screen size, answers UI raycasts and builds
// the draw list. Drawing and raycasts share one order: world sprites, then the canvases by
// sorting order, each tree depth first; a raycast walks it last-drawn first.
class DrawingSystem {
public:
    DrawingSystem(const Camera& camera, const Input& input);

    // From the world, as components are added and before destroyed objects are freed.
    void Add(Component& component);
    void RemoveDestroying();

    // Frame step 5, before clicks: every canvas is laid out for this frame.
    void BeginFrame();
    // Lays out every canvas for the camera's current screen size; a size below one pixel keeps
    // the last layout.
    void LayOut();
    // Lays out, then lists the world, the canvases and the overlay.
    void Build(ui::DrawList& list);

    // Every UI object whose graphic is a raycast target under the screen point, front-most first.
    void RaycastAll(Vector2 screenPoint, std::vector<GameObject*>& hits) const;
    // For the click dispatcher: nothing when no UI raycast target is under the point, else the
    // click target that owns the front-most one (its object or nearest ancestor with one; null
    // when none does, the UI still covers what is behind).
    std::optional<ClickTarget*> ClickTargetAt(Vector2 screenPoint) const;

    // The safe area in screen pixels (origin top left, y down).
    Rect SafeArea() const;
    void SetSimulatedSafeAreaInsets(ScreenInsets insets) { insets_ = insets; }

    sprites::SpriteLibrary& Sprites() { return sprites_; }
    Vector2 ScreenSize() const;

private:
    const Camera& camera_;
    const Input& input_;
    ScreenInsets insets_;
    sprites::SpriteLibrary sprites_;
};

} // namespace engine::drawing
