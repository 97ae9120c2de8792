/*
 * Lays out canvases and world drawers, turns the layout into draw commands, and finds the UI under
 * a screen point. The shared state is nodes_, a flat list with world canvases first and screen
 * canvases after, which drawing walks forwards and hit tests walk backwards. Subtrees and canvases
 * are index ranges into it, so removing nodes means renumbering them. BeginFrame lays out only
 * screen canvases, a query adds the world ones when they are due, and Build lays out everything
 * afresh.
 */
#include "engine/drawing/drawing_system.h"

#include "engine/camera.h"
#include "engine/click_target.h"
#include "engine/drawing/drawer.h"
#include "engine/erase_sequences.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace engine::drawing {
namespace {

ScreenPlacement ChildPlacement(const ScreenPlacement& parent, const GameObject& object) {
    const Transform& transform = object.GetTransform();
    return parent.Child({transform.localPosition.x, transform.localPosition.y},
                        {transform.localScale.x, transform.localScale.y}, transform.localRotationZ);
}

// Recurses to the root and applies placements on the way back, so an object's own transform is
// applied last, inside those of its ancestors.
ScreenPlacement PlacementThrough(const ScreenPlacement& world, const GameObject& object) {
    const GameObject* parent = object.Parent();
    return ChildPlacement(parent != nullptr ? PlacementThrough(world, *parent) : world, object);
}

bool HitBy(const ui::UiNode& node, Vector2 screenPoint) {
    const ui::Graphic* graphic = node.graphic;
    if (graphic == nullptr || !graphic->raycastTarget || !graphic->Enabled()) {
        return false;
    }
    // The clip is compared in screen space, but the rect in the node's own space, so a rotated or
    // scaled element is tested against its real outline.
    if (node.clip && !node.clip->Contains(screenPoint)) {
        return false;
    }
    return node.localRect.Contains(node.placement.ToLocal(screenPoint));
}

void AppendClip(ui::DrawList& list, Rect area, bool push) {
    ui::DrawCommand command;
    command.kind = ui::DrawCommand::Kind::Clip;
    command.clip = {area, push};
    list.commands.push_back(command);
}

} // namespace

DrawingSystem::DrawingSystem(const Camera& camera, const Input& input)
    : camera_(camera), input_(input), overlay_(input) {}

void DrawingSystem::Add(Component& component) {
    if (dynamic_cast<ui::Canvas*>(&component) != nullptr) {
        canvases_.push_back({&component, component.Sequence()});
        component.GetGameObject().HoldCanvas();
    } else if (auto* drawer = dynamic_cast<Drawer*>(&component);
               drawer != nullptr && dynamic_cast<ui::Graphic*>(&component) == nullptr) {
        // Graphics are left out because DrawNodes reaches them through their nodes. Whether the
        // object sits on a canvas is checked at each layout, so reparenting needs no new
        // registration.
        worldDrawers_.push_back({&component, component.Sequence(), drawer});
    }
}

void DrawingSystem::RemoveDying(const std::vector<std::uint64_t>& components,
                                const std::vector<GameObject*>& objects) {
    const auto sequenceOf = [](const Registered& entry) { return entry.sequence; };
    EraseSequences(canvases_, components, sequenceOf);
    EraseSequences(worldDrawers_, components, sequenceOf);
    DropNodesOf(objects);
}

// The layout must not keep objects about to be freed; what stays keeps its place and draw order.
void DrawingSystem::DropNodesOf(const std::vector<GameObject*>& objects) {
    const auto dies = [&objects](const GameObject* object) {
        // Needs the objects sorted by address; in another order the search could miss a dying one
        // and leave its node behind.
        return std::binary_search(objects.begin(), objects.end(), object);
    };
    std::erase_if(worldItems_, [&dies](const WorldItem& item) { return dies(item.object); });
    const std::size_t count = nodes_.size();
    // Entry i will hold how many nodes before i survive, which is the new index for old index i.
    // The extra entry serves ranges that end at the list's end. If node 1 of four dies, the
    // entries are 0, 1, 1, 2, 3, so a subtree that ended at 4 now ends at 3.
    keptBefore_.resize(count + 1);
    std::uint32_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        keptBefore_[i] = kept;
        if (!dies(nodes_[i].object)) {
            // kept never runs ahead of i, so this overwrites no node still to be read.
            nodes_[kept++] = nodes_[i];
        }
    }
    keptBefore_[count] = kept;
    if (kept == count) {
        return;
    }
    nodes_.resize(kept);
    for (ui::UiNode& node : nodes_) {
        node.subtreeEnd = keptBefore_[node.subtreeEnd];
    }
    for (WorldItem& item : worldItems_) {
        item.nodesBegin = keptBefore_[item.nodesBegin];
        item.nodesEnd = keptBefore_[item.nodesEnd];
    }
    for (auto& [begin, end] : screenRanges_) {
        begin = keptBefore_[begin];
        end = keptBefore_[end];
    }
}

void DrawingSystem::BeginFrame() {
    overlay_.BeginFrame();
    // World canvases are put off until a query needs them, which saves their layout in frames that
    // ask nothing before Build.
    LayOut(Scope::ScreenCanvases);
}

void DrawingSystem::LayOut() {
    LayOut(Scope::Everything);
}

void DrawingSystem::LayOutWorldCanvasesIfDue() {
    if (worldCanvasesDue_) {
        // Starts over, screen canvases included, because world nodes must come before them in
        // nodes_. Node pointers taken earlier are void afterwards. The layout clears the due flag,
        // so further queries reuse the result.
        LayOut(Scope::Canvases);
    }
}

void DrawingSystem::LayOut(Scope scope) {
    nodes_.clear();
    worldItems_.clear();
    screenRanges_.clear();
    worldCanvasesDue_ = false;
    const ScreenPlacement world = WorldPlacement();

    // Only Build needs the plain drawers; hit tests look at nodes alone.
    const std::size_t drawers = scope == Scope::Everything ? worldDrawers_.size() : 0;
    for (std::size_t i = 0; i < drawers; ++i) {
        const Registered& entry = worldDrawers_[i];
        const GameObject& object = entry.component->GetGameObject();
        // A drawer on a canvas is drawn with its node, so listing it here as well would draw it
        // twice.
        if (!object.Runs() || object.CanvasHolder() != nullptr) {
            continue;
        }
        worldItems_.push_back({entry.drawer->SortingOrder(), object.WorldPosition().z, entry.sequence,
                               &object, entry.drawer, nullptr, PlacementThrough(world, object)});
    }
    std::vector<std::pair<ui::Canvas*, std::uint64_t>> screenCanvases;
    for (const Registered& entry : canvases_) {
        auto* canvas = static_cast<ui::Canvas*>(entry.component);
        const GameObject& object = canvas->GetGameObject();
        // A canvas inside another is laid out as part of it.
        if (!object.Runs() || (object.Parent() != nullptr && object.Parent()->CanvasHolder() != nullptr)) {
            continue;
        }
        if (canvas->renderMode == ui::CanvasRenderMode::World && scope == Scope::ScreenCanvases) {
            // Set only when a running world canvas was passed over, so without one the queries lay
            // out nothing more.
            worldCanvasesDue_ = true;
        } else if (canvas->renderMode == ui::CanvasRenderMode::World) {
            worldItems_.push_back({canvas->sortingOrder, object.WorldPosition().z, entry.sequence, &object,
                                   nullptr, canvas, PlacementThrough(world, object)});
        } else {
            screenCanvases.emplace_back(canvas, entry.sequence);
        }
    }
    // With equal sorting orders, an item at z 5 comes before one at z 0, so the nearer one is
    // painted over it.
    std::stable_sort(worldItems_.begin(), worldItems_.end(), [](const WorldItem& a, const WorldItem& b) {
        if (a.sortingOrder != b.sortingOrder) {
            return a.sortingOrder < b.sortingOrder;
        }
        if (a.depth != b.depth) {
            return a.depth > b.depth;
        }
        return a.sequence < b.sequence;
    });
    // Runs after the sort so that nodes_ follows the draw order, which the backward hit tests rely
    // on. Ranges are kept as indices because the vector may reallocate as it grows.
    for (WorldItem& item : worldItems_) {
        if (item.canvas != nullptr) {
            item.nodesBegin = static_cast<std::uint32_t>(nodes_.size());
            ui::CanvasLayout::LayOutWorldCanvas(*item.canvas, item.placement, nodes_);
            item.nodesEnd = static_cast<std::uint32_t>(nodes_.size());
        }
    }
    std::stable_sort(screenCanvases.begin(), screenCanvases.end(), [](const auto& a, const auto& b) {
        return a.first->sortingOrder != b.first->sortingOrder ? a.first->sortingOrder < b.first->sortingOrder
                                                              : a.second < b.second;
    });
    const Vector2 screen = ScreenSize();
    // Screen canvases go in last, so they are drawn over the world and hit before it.
    for (const auto& [canvas, sequence] : screenCanvases) {
        const auto begin = static_cast<std::uint32_t>(nodes_.size());
        ui::CanvasLayout::LayOutScreenCanvas(*canvas, screen, nodes_);
        screenRanges_.emplace_back(begin, static_cast<std::uint32_t>(nodes_.size()));
    }
}

void DrawingSystem::Build(ui::DrawList& list) {
    // The layout from BeginFrame is discarded, so changes made since then show in this frame's
    // drawing.
    LayOut();
    list.Clear();
    list.screenWidth = camera_.ScreenWidth();
    list.screenHeight = camera_.ScreenHeight();
    const Rect none;
    for (const WorldItem& item : worldItems_) {
        if (item.canvas != nullptr) {
            DrawNodes(item.nodesBegin, item.nodesEnd, list);
        } else if (item.drawer->Draws()) {
            item.drawer->AppendDrawCommands({list, item.placement, none, sprites_});
        }
    }
    for (const auto& [begin, end] : screenRanges_) {
        DrawNodes(begin, end, list);
    }
    overlay_.AppendTo(list);
}

void DrawingSystem::DrawNodes(std::uint32_t begin, std::uint32_t end, ui::DrawList& list) {
    clipEnds_.clear();
    deferred_.clear();
    // This and liftsOverCanvas fill the same nodeDrawers_ buffer, so neither may run inside the
    // other's loop.
    const auto drawNode = [&](const ui::UiNode& node) {
        node.object->GetComponents(nodeDrawers_);
        for (Drawer* drawer : nodeDrawers_) {
            if (drawer->Draws()) {
                drawer->AppendDrawCommands({list, node.placement, node.localRect, sprites_});
            }
        }
    };
    const auto liftsOverCanvas = [this](const ui::UiNode& node) {
        node.object->GetComponents(nodeDrawers_);
        return std::any_of(nodeDrawers_.begin(), nodeDrawers_.end(),
                           [](const Drawer* drawer) { return drawer->Draws() && drawer->DrawsOverCanvas(); });
    };
    // A lifted element takes its whole subtree over the canvas, so its label still shows on it.
    std::uint32_t liftEnd = begin;
    for (std::uint32_t i = begin; i < end; ++i) {
        // Closes clips before the first node past their subtree is drawn. It is a loop because
        // nested masks can end at the same index.
        while (!clipEnds_.empty() && clipEnds_.back() <= i) {
            AppendClip(list, {}, false);
            clipEnds_.pop_back();
        }
        const ui::UiNode& node = nodes_[i];
        // Inside a lifted subtree there is no need to ask again, as those nodes are deferred
        // anyway. A lifted node 3 whose subtree ends at 6 defers nodes 3, 4 and 5.
        if (i >= liftEnd && liftsOverCanvas(node)) {
            liftEnd = node.subtreeEnd;
        }
        if (i < liftEnd) {
            // Points into nodes_, which must not change until the deferred nodes are drawn below.
            deferred_.push_back(&node);
        } else {
            drawNode(node);
        }
        // The clip opens after the mask's own drawing, so it cuts only the descendants; a mask
        // without any opens none.
        if (node.masks && node.subtreeEnd > i + 1) {
            const Rect own = node.placement.ScreenRectOf(node.localRect);
            // The first child carries the clip area set by the layout; the mask's own screen rect
            // stands in when it has none.
            const Rect area = nodes_[i + 1].clip.value_or(own);
            AppendClip(list, area, true);
            clipEnds_.push_back(node.subtreeEnd);
        }
    }
    // Subtrees reaching the end of the range are never closed inside the loop, and an open clip
    // would cut whatever is drawn next.
    for (; !clipEnds_.empty(); clipEnds_.pop_back()) {
        AppendClip(list, {}, false);
    }
    // Drawn after every clip is closed, so lifted elements are not cut by the masks around them,
    // and they keep their order among themselves.
    for (const ui::UiNode* node : deferred_) {
        drawNode(*node);
    }
}

// The result points into nodes_ and is good only until the next layout or removal of nodes.
const ui::UiNode* DrawingSystem::FrontMostAt(Vector2 screenPoint) {
    LayOutWorldCanvasesIfDue();
    for (auto node = nodes_.rbegin(); node != nodes_.rend(); ++node) {
        if (HitBy(*node, screenPoint)) {
            return &*node;
        }
    }
    return nullptr;
}

// Replaces the contents of hits, front-most object first.
void DrawingSystem::RaycastAll(Vector2 screenPoint, std::vector<GameObject*>& hits) {
    LayOutWorldCanvasesIfDue();
    hits.clear();
    for (auto node = nodes_.rbegin(); node != nodes_.rend(); ++node) {
        if (HitBy(*node, screenPoint)) {
            hits.push_back(node->object);
        }
    }
}

GameObject* DrawingSystem::FrontMostObjectAt(Vector2 screenPoint) {
    const ui::UiNode* front = FrontMostAt(screenPoint);
    return front != nullptr ? front->object : nullptr;
}

bool DrawingSystem::FrontMostIsWithin(Vector2 screenPoint, const GameObject& root) {
    // Climbs from the front-most object, so root itself counts as within; with no UI under the
    // point the loop does not run.
    for (const GameObject* object = FrontMostObjectAt(screenPoint); object != nullptr;
         object = object->Parent()) {
        if (object == &root) {
            return true;
        }
    }
    return false;
}

bool DrawingSystem::PointerOverUi(Vector2 screenPoint) {
    return FrontMostAt(screenPoint) != nullptr;
}

std::optional<ClickTarget*> DrawingSystem::ClickTargetAt(Vector2 screenPoint) {
    const ui::UiNode* front = FrontMostAt(screenPoint);
    if (front == nullptr) {
        return std::nullopt;
    }
    for (GameObject* object = front->object; object != nullptr; object = object->Parent()) {
        // A disabled target passes the click on to its parents, as if it were not there.
        if (auto* target = object->GetComponent<ClickTarget>(); target != nullptr && target->Enabled()) {
            return target;
        }
    }
    // Some UI covers the point but neither it nor its ancestors hold an enabled target, which
    // differs from the empty result for no UI at all.
    return nullptr;
}

Vector2 DrawingSystem::ScreenSize() const {
    return {static_cast<float>(camera_.ScreenWidth()), static_cast<float>(camera_.ScreenHeight())};
}

Rect DrawingSystem::SafeArea() const {
    const Vector2 size = ScreenSize();
    // Insets that together exceed the screen give a size of zero, not a negative one.
    return {insets_.left, insets_.top, std::max(0.0f, size.x - insets_.left - insets_.right),
            std::max(0.0f, size.y - insets_.top - insets_.bottom)};
}

ScreenPlacement DrawingSystem::WorldPlacement() const {
    const Vector2 screen = ScreenSize();
    // With the camera's defaults this is 1280 / (2 * 5) = 128 pixels per unit, and the world
    // origin lands at (360, 640). The eye's y is added because screen y runs down: raising the
    // camera moves the world down the screen.
    const float pixelsPerUnit = screen.y / (2 * camera_.OrthographicSize());
    const Vector3 eye = camera_.Position();
    return {{screen.x / 2 - eye.x * pixelsPerUnit, screen.y / 2 + eye.y * pixelsPerUnit},
            {pixelsPerUnit, pixelsPerUnit},
            0};
}

const std::vector<ui::UiNode>& DrawingSystem::Nodes() {
    // The reference is to the live list, which the next layout rewrites.
    LayOutWorldCanvasesIfDue();
    return nodes_;
}

ScreenPlacement DrawingSystem::PlacementOf(const GameObject& object) {
    LayOutWorldCanvasesIfDue();
    // A laid-out node wins, because the layout decides where it lies; other objects are placed by
    // their transforms. The search is linear in the number of nodes.
    for (const ui::UiNode& node : nodes_) {
        if (node.object == &object) {
            return node.placement;
        }
    }
    return PlacementThrough(WorldPlacement(), object);
}

} // namespace engine::drawing
