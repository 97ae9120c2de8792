#pragma once

#include "engine/drawing/screen_placement.h"
#include "engine/rect.h"
#include "engine/sprites/sprite_library.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/overlay.h"
#include "engine/ui/ui_node.h"
#include "engine/vector.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
class Camera;
class ClickTarget;
class Component;
class GameObject;
class Input;
namespace ui {
class Canvas;
}
} // namespace engine

namespace engine::drawing {

class Drawer;

// Pixels cut off each screen edge for the safe area; the desktop has none unless a test sets them.
struct ScreenInsets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

// What a world draws: it keeps the canvases and world drawers (sprite renderers, particle
// emitters) as they are added, lays the canvases out for the main camera's screen size, answers
// UI raycasts and builds the draw list. Drawing and raycasts share one order: the world (sprites
// and world canvases by sorting order, farther first, then as made), then the screen canvases by
// sorting order, each canvas tree depth first, then the overlay; a raycast walks it last-drawn
// first.
class DrawingSystem {
public:
    DrawingSystem(const Camera& camera, const Input& input);

    // From the world, as components are added and before destroyed objects are freed: their
    // components' sequences, sorted, and the objects, sorted by address. The last layout keeps
    // its other nodes.
    void Add(Component& component);
    void RemoveDying(const std::vector<std::uint64_t>& components, const std::vector<GameObject*>& objects);

    // Frame step 5, before clicks: the overlay starts over and the screen canvases are laid out.
    // The world canvases, which move with the world every frame, are laid out when a raycast or
    // the drawing first needs them.
    void BeginFrame();
    // Lays out every canvas for the camera's current screen size.
    void LayOut();
    // Lays out, then lists the world, the canvases and the overlay.
    void Build(ui::DrawList& list);

    // Every UI object whose graphic is a raycast target under the screen point, front-most first,
    // as of the last layout.
    void RaycastAll(Vector2 screenPoint, std::vector<GameObject*>& hits);
    bool PointerOverUi(Vector2 screenPoint);
    // The object of the front-most raycast target under the point; null when none.
    GameObject* FrontMostObjectAt(Vector2 screenPoint);
    // Whether that object is the given one or lies under it (a press that belongs to a widget).
    bool FrontMostIsWithin(Vector2 screenPoint, const GameObject& root);
    // For the click dispatcher: nothing when no UI raycast target is under the point, else the
    // click target on the front-most one's object or its nearest ancestor with one (null when
    // none has one: the UI still covers what is behind it).
    std::optional<ClickTarget*> ClickTargetAt(Vector2 screenPoint);

    // The safe area in screen pixels (origin top left, y down).
    Rect SafeArea() const;
    void SetSimulatedSafeAreaInsets(ScreenInsets insets) { insets_ = insets; }

    Vector2 ScreenSize() const;
    // Where the world's origin lies on screen through the main camera.
    ScreenPlacement WorldPlacement() const;
    // Where an object's local space lies on screen: through its canvas for a UI object as of the
    // last layout, else through the main camera.
    ScreenPlacement PlacementOf(const GameObject& object);

    ui::Overlay& GetOverlay() { return overlay_; }
    sprites::SpriteLibrary& Sprites() { return sprites_; }
    // The last layout, in draw order.
    const std::vector<ui::UiNode>& Nodes();

private:
    struct WorldItem {
        int sortingOrder = 0;
        float depth = 0;
        std::uint64_t sequence = 0;
        const GameObject* object = nullptr;
        Drawer* drawer = nullptr;
        ui::Canvas* canvas = nullptr;
        ScreenPlacement placement;
        std::uint32_t nodesBegin = 0;
        std::uint32_t nodesEnd = 0;
    };
    struct Registered {
        Component* component = nullptr;
        // The component's own.
        std::uint64_t sequence = 0;
        // A world drawer's own interface, found once.
        Drawer* drawer = nullptr;
    };

    // Raycasts need the canvases alone: the world drawers take no part in them, and only a
    // drawing sorts them among the world canvases.
    enum class Scope { ScreenCanvases, Canvases, Everything };
    void LayOut(Scope scope);
    void LayOutWorldCanvasesIfDue();
    void DrawNodes(std::uint32_t begin, std::uint32_t end, ui::DrawList& list);
    void DropNodesOf(const std::vector<GameObject*>& objects);
    const ui::UiNode* FrontMostAt(Vector2 screenPoint);

    const Camera& camera_;
    const Input& input_;
    ScreenInsets insets_;
    sprites::SpriteLibrary sprites_;
    ui::Overlay overlay_;

    std::vector<Registered> canvases_;
    std::vector<Registered> worldDrawers_;

    std::vector<ui::UiNode> nodes_;
    // Whether the last layout left world canvases out.
    bool worldCanvasesDue_ = false;
    // While nodes are dropped: how many of the old nodes before each index stay.
    std::vector<std::uint32_t> keptBefore_;
    std::vector<WorldItem> worldItems_;
    // Screen canvases' node ranges, in draw order.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> screenRanges_;
    std::vector<std::uint32_t> clipEnds_;
    std::vector<const ui::UiNode*> deferred_;
    // The drawers of the node being drawn.
    std::vector<Drawer*> nodeDrawers_;
};

} // namespace engine::drawing
