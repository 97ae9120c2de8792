#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/vector.h"

namespace engine::ui {

// A scroll view: its content (anchored at the viewport's top left) moves under the viewport
// when dragged or turned by the wheel over it, within the content's bounds. A drag past a few
// pixels turns the press into a scroll, so the button pressed clicks nothing.
class ScrollRect final : public Behaviour {
public:
    static constexpr float DragThresholdPixels = 10;

    Ref<RectTransform> content;
    // The scroll rect's own rect unless set.
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    // Canvas units per wheel line.
    float scrollSensitivity = 60;

    // 0..1 along each axis: x 0 = left, y 1 = top.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    // How far the content can move, in canvas units (0 when it fits).
    Vector2 ScrollRange() const;
    RectTransform* Viewport() const;

protected:
    void Update() override;

private:
    void MoveContentTo(Vector2 offset);

    bool dragging_ = false;
    Vector2 pressAt_;
    Vector2 offsetAtPress_;
};

} // namespace engine::ui
