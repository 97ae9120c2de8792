/*
 * Walks a canvas's object tree depth first and turns anchors, pivots and scales into a flat list
 * of nodes, each parent ahead of its children. The two entry points find the root's rect and
 * placement; from there Append records a node and LayOutChildren computes each child and hands it
 * back to Append. Results are also written to the rect transforms, and the next layout compares
 * against them to notice objects that were moved in between.
 */
#include "engine/ui/canvas_layout.h"

#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scale_to_fit.h"

#include <algorithm>

namespace engine::ui {
namespace {

Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

// With no outer clip the inner rect is taken whole. Rects that do not meet give a size of 0, not a
// negative one: spans 0..10 and 20..30 give left 20, right 10 and width 0.
std::optional<Rect> Intersect(const std::optional<Rect>& outer, const Rect& inner) {
    if (!outer) {
        return inner;
    }
    const float left = std::max(outer->x, inner.x);
    const float top = std::max(outer->y, inner.y);
    const float right = std::min(outer->x + outer->width, inner.x + inner.width);
    const float bottom = std::min(outer->y + outer->height, inner.y + inner.height);
    return Rect{left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

Vector2 LocalScale(const GameObject& object) {
    const Vector3 scale = object.GetTransform().localScale;
    return {scale.x, scale.y};
}

} // namespace

void CanvasLayout::LayOutScreenCanvas(Canvas& canvas, Vector2 screenSize, std::vector<UiNode>& nodes) {
    GameObject& object = canvas.GetGameObject();
    auto* rect = object.GetComponent<RectTransform>();
    const float scale = canvas.ScaleFactorFor(screenSize);
    canvas.scaleFactor_ = scale;
    UiNode node;
    node.object = &object;
    node.rect = rect;
    const Vector2 size{screenSize.x / scale, screenSize.y / scale};
    const Vector2 pivot = rect != nullptr ? rect->pivot : Vector2{0.5f, 0.5f};
    // Local coordinates have the pivot at their origin: a 1280 by 1920 canvas with a centred pivot
    // starts at (-640, -960).
    node.localRect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    // Canvas y runs up and screen y runs down, hence 1 - pivot.y: a pivot at y 0 lands on the
    // screen's bottom edge.
    node.placement = {{pivot.x * screenSize.x, (1 - pivot.y) * screenSize.y}, {scale, scale}, 0};
    Append(object, node, nodes);
}

void CanvasLayout::LayOutWorldCanvas(Canvas& canvas, const drawing::ScreenPlacement& placement,
                                     std::vector<UiNode>& nodes) {
    GameObject& object = canvas.GetGameObject();
    auto* rect = object.GetComponent<RectTransform>();
    // The reference resolution plays no part here; the placement's vertical scale serves as the
    // factor.
    canvas.scaleFactor_ = placement.scale.y;
    UiNode node;
    node.object = &object;
    node.rect = rect;
    node.placement = placement;
    if (rect != nullptr) {
        const Vector2 size = rect->sizeDelta;
        node.localRect = {-rect->pivot.x * size.x, -rect->pivot.y * size.y, size.x, size.y};
    }
    Append(object, node, nodes);
}

void CanvasLayout::Append(GameObject& object, UiNode node, std::vector<UiNode>& nodes) {
    node.graphic = object.GetComponent<Graphic>();
    node.masks = object.GetComponent<RectMask>() != nullptr;
    if (RectTransform* rect = node.rect) {
        rect->localRect_ = node.localRect;
        rect->screenRect_ = node.placement.ScreenRectOf(node.localRect);
        rect->screenRotation_ = node.placement.rotation;
        rect->screenScale_ = node.placement.scale;
        rect->laidOut_ = true;
    }
    // An index, not a reference, because laying out the children grows the vector and may move its
    // elements.
    const std::size_t index = nodes.size();
    nodes.push_back(node);
    LayOutChildren(object, node, nodes);
    // One past the last descendant: a node at index 4 with three descendants gets 8.
    nodes[index].subtreeEnd = static_cast<std::uint32_t>(nodes.size());
}

void CanvasLayout::LayOutChildren(GameObject& parent, const UiNode& parentNode, std::vector<UiNode>& nodes) {
    std::optional<Rect> clip = parentNode.clip;
    // The mask narrows the clip handed to the children; the masking object's own node keeps the
    // clip from its parent.
    if (parentNode.masks) {
        clip = Intersect(clip, parentNode.placement.ScreenRectOf(parentNode.localRect));
    }
    const Rect& parentRect = parentNode.localRect;
    for (GameObject* child : parent.Children()) {
        // Skipping a child skips its whole subtree, and its rect transform keeps the values of an
        // earlier layout.
        if (!child->ActiveSelf() || child->Destroying()) {
            continue;
        }
        Transform& transform = child->GetTransform();
        UiNode node;
        node.object = child;
        node.clip = clip;
        node.rect = child->GetComponent<RectTransform>();
        Vector2 localPosition{transform.localPosition.x, transform.localPosition.y};
        float fit = 1;
        // A child without a rect transform is placed by its transform alone, with a fit of 1.
        if (RectTransform* rect = node.rect) {
            const Vector2 parentMin{parentRect.x, parentRect.y};
            const Vector2 parentSize{parentRect.width, parentRect.height};
            const Vector2 anchorMin = Lerp(parentMin, parentMin + parentSize, rect->anchorMin);
            const Vector2 anchorMax = Lerp(parentMin, parentMin + parentSize, rect->anchorMax);
            // Anchors at 0.25 and 0.75 of a parent 200 wide lie 100 apart; a sizeDelta of -20 then
            // gives a width of 80.
            const Vector2 size = anchorMax - anchorMin + rect->sizeDelta;
            const Vector2 reference = Lerp(anchorMin, anchorMax, rect->pivot);
            // A position set on the transform since the last layout moves the anchored position.
            if (rect->laidOut_ && !(localPosition == rect->writtenLocalPosition_)) {
                // Measured from the last layout's reference, not the new one: with an old
                // reference of 50, a move to 80 gives an anchored position of 30, which then
                // follows the parent when it resizes.
                rect->anchoredPosition = localPosition - rect->anchorReference_;
            }
            localPosition = reference + rect->anchoredPosition;
            transform.localPosition.x = localPosition.x;
            transform.localPosition.y = localPosition.y;
            // Remembered for the next layout's comparison; otherwise the position written here
            // would itself look like a move.
            rect->writtenLocalPosition_ = localPosition;
            rect->anchorReference_ = reference;
            if (const auto* scaler = child->GetComponent<ScaleToFit>()) {
                fit = scaler->FactorFor(size);
            }
            // Scaled about the pivot, the larger rect a fitted content is laid out in covers the
            // anchored one exactly.
            const Vector2 content = size * (1 / fit);
            // At a fit of 0.5 a rect 100 wide is laid out 200 wide, and the child's placement
            // below halves it again on screen.
            node.localRect = {-rect->pivot.x * content.x, -rect->pivot.y * content.y, content.x, content.y};
        }
        node.placement =
            parentNode.placement.Child(localPosition, LocalScale(*child) * fit, transform.localRotationZ);
        Append(*child, node, nodes);
    }
}

} // namespace engine::ui
