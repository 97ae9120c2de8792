/*
 * Moves a content rect under a viewport by dragging, by the wheel or to a normalized position.
 * Each of these ends in MoveContentTo, which leaves a disabled axis alone and clamps the other to
 * the range by which the content exceeds the viewport. A drag works from the pointer and content
 * positions stored at the press, so clamping on one frame causes no drift on the next.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/world.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

RectTransform* ScrollRect::Viewport() const {
    return viewport ? viewport.Get() : GetGameObject().GetComponent<RectTransform>();
}

Vector2 ScrollRect::ScrollRange() const {
    const RectTransform* view = Viewport();
    if (!content || view == nullptr) {
        return {};
    }
    const Vector2 contentSize = content->Size();
    const Vector2 viewSize = view->Size();
    return {std::max(0.0f, contentSize.x - viewSize.x), std::max(0.0f, contentSize.y - viewSize.y)};
}

Vector2 ScrollRect::NormalizedPosition() const {
    if (!content) {
        return {0, 1};
    }
    const Vector2 range = ScrollRange();
    const Vector2 offset = content->anchoredPosition;
    // Offset y grows as the content moves up, so it is flipped: with a range of 200, an offset of
    // 50 gives 1 - 0.25 = 0.75. An axis without range reports left or top, which also avoids a
    // division by zero.
    return {range.x > 0 ? std::clamp(-offset.x / range.x, 0.0f, 1.0f) : 0,
            range.y > 0 ? std::clamp(1 - offset.y / range.y, 0.0f, 1.0f) : 1};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    const Vector2 range = ScrollRange();
    MoveContentTo(
        {-std::clamp(position.x, 0.0f, 1.0f) * range.x, (1 - std::clamp(position.y, 0.0f, 1.0f)) * range.y});
}

void ScrollRect::MoveContentTo(Vector2 offset) {
    if (!content) {
        return;
    }
    const Vector2 range = ScrollRange();
    Vector2& position = content->anchoredPosition;
    if (horizontal) {
        position.x = std::clamp(offset.x, -range.x, 0.0f);
    }
    if (vertical) {
        position.y = std::clamp(offset.y, 0.0f, range.y);
    }
}

void ScrollRect::Update() {
    if (!content) {
        return;
    }
    Input& input = GetWorld().GetInput();
    drawing::DrawingSystem& drawing = GetWorld().Drawing();
    const Vector2 pointer = input.PointerPosition();
    const RectTransform* view = Viewport();
    // Asked only when a press or the wheel could use it: the answer may lay out the world's canvases.
    const bool over = view != nullptr && (input.PointerDown() || input.ScrollDelta() != 0) &&
                      drawing.FrontMostIsWithin(pointer, GetGameObject());
    if (input.PointerDown() && over) {
        dragging_ = true;
        pressAt_ = pointer;
        offsetAtPress_ = content->anchoredPosition;
    }
    const Vector2 scale = view != nullptr ? view->ScreenScale() : Vector2{1, 1};
    // The release frame counts too, so the last movement is not lost; dragging_ is cleared only
    // after this step. The scale is a divisor below and must not be zero.
    if (dragging_ && (input.PointerHeld() || input.PointerUp()) && scale.x != 0 && scale.y != 0) {
        const Vector2 moved = pointer - pressAt_;
        // The threshold decides only whether the press is marked as a drag; the content follows
        // the pointer from the first pixel.
        if (moved.Magnitude() > DragThresholdPixels) {
            input.MarkPointerDragged();
        }
        // Screen y grows down, the canvas's up.
        MoveContentTo(
            {offsetAtPress_.x + moved.x / std::abs(scale.x), offsetAtPress_.y - moved.y / std::abs(scale.y)});
    }
    if (!input.PointerHeld()) {
        dragging_ = false;
    }
    if (input.ScrollDelta() != 0 && over && !dragging_) {
        const float distance = input.ScrollDelta() * scrollSensitivity;
        // With vertical on, the wheel drives y alone, and a positive delta moves towards the top.
        MoveContentTo(vertical ? content->anchoredPosition - Vector2{0, distance}
                               : content->anchoredPosition + Vector2{distance, 0});
    }
}

} // namespace engine::ui
