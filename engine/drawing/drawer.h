#pragma once

#include "engine/drawing/screen_placement.h"
#include "engine/ui/draw_list.h"

namespace engine::sprites {
class SpriteLibrary;
}

namespace engine::drawing {

// What a component that draws is handed for its object: the list to append to, where its local
// space lies on screen, its laid-out rect in that space (UI objects; empty in the world), and the
// sprites it may look up.
struct DrawContext {
    ui::DrawList& list;
    const ScreenPlacement& placement;
    const Rect& localRect;
    sprites::SpriteLibrary& sprites;
};

// A component that adds commands to the draw list for its object.
class Drawer {
public:
    virtual ~Drawer() = default;
    virtual void AppendDrawCommands(const DrawContext& context) = 0;
    // Whether it draws this frame (an enabled behaviour, say).
    virtual bool Draws() const { return true; }
    // In the world: drawn in this order, then farther first, then in the order they were made.
    virtual int SortingOrder() const { return 0; }
    // On a canvas: drawn after everything else on it rather than in its place.
    virtual bool DrawsOverCanvas() const { return false; }
};

} // namespace engine::drawing
