#pragma once

#include "engine/component.h"
#include "engine/rect.h"
#include "engine/vector.h"

namespace engine::ui {

// Where a UI object sits in its parent's rectangle. Canvas units, y up, as authored: anchors are
// fractions of the parent's rectangle ((0, 0) its lower left, (1, 1) its upper right), the pivot a
// fraction of this rectangle, the anchored position the pivot's offset from the anchors' reference
// point, and the size delta what the rectangle adds to the anchors' span.
//
// The object's transform holds the pivot's local position, written by every layout; a position set
// on the transform directly (a move animation) is taken back into the anchored position.
class RectTransform final : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    // The lower left and upper right corners relative to the anchors.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);
    // Puts the pivot at this point of the parent's space at once, also before the first layout
    // (which takes no earlier transform position back): the anchored position follows from the
    // parent's rectangle as of its last layout.
    void SetLocalPosition(Vector2 localPosition);

    // As of the last layout: the rectangle in its own space (origin at the pivot), its size, and
    // where it lies on screen (pixels, y down, rotation left out).
    const Rect& LocalRect() const { return localRect_; }
    Vector2 Size() const { return {localRect_.width, localRect_.height}; }
    const Rect& ScreenRect() const { return screenRect_; }
    // Degrees, clockwise on screen, of the rectangle as drawn.
    float ScreenRotation() const { return screenRotation_; }
    // Canvas units to screen pixels at this object (canvas scale times every parent's scale).
    Vector2 ScreenScale() const { return screenScale_; }
    // Laid out at least once since it was made.
    bool LaidOut() const { return laidOut_; }

private:
    friend class CanvasLayout;
    Rect localRect_;
    Rect screenRect_;
    float screenRotation_ = 0;
    Vector2 screenScale_{1, 1};
    // The local position the last layout wrote, to notice one set from outside.
    Vector2 writtenLocalPosition_;
    Vector2 anchorReference_;
    bool laidOut_ = false;
};

} // namespace engine::ui
