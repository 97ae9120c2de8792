/*
 * Reparents a dialog from its target panel to the canvas and rewrites its offsets so that it stays
 * put on screen. The background, a child that would otherwise cover only the dialog's rect, gets
 * the opposite correction.
 */
#include "presentation/dialog/dialog_placement.h"

#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"

namespace {

using engine::Vector2;
using engine::ui::RectTransform;

bool Stretches(const RectTransform& rect) {
    return rect.anchorMin == Vector2{0, 0} && rect.anchorMax == Vector2{1, 1};
}

// The panel's corners relative to the canvas's, in canvas units (y up), from their screen rects.
struct Offsets {
    Vector2 min;
    Vector2 max;
};
// Screen y runs downwards, so the lower edge is y plus height. With a canvas of 1000 by 2000 at
// the origin, scale 2, and a panel at (100, 200) sized 800 by 1600, min is (50, 100) and max (-50,
// -100).
Offsets PanelInCanvas(const RectTransform& panel, const RectTransform& canvas) {
    const engine::Rect& p = panel.ScreenRect();
    const engine::Rect& c = canvas.ScreenRect();
    const Vector2 scale = canvas.ScreenScale();
    return {{(p.x - c.x) / scale.x, (c.y + c.height - (p.y + p.height)) / scale.y},
            {(p.x + p.width - (c.x + c.width)) / scale.x, (c.y - p.y) / scale.y}};
}

} // namespace

void MoveUnderCanvas(engine::GameObject& dialog, engine::GameObject& canvas, engine::GameObject* background) {
    auto* rect = dialog.GetComponent<RectTransform>();
    // The old parent must be read before SetParent replaces it.
    const engine::GameObject* target = dialog.Parent();
    const auto* panel = target != nullptr ? target->GetComponent<RectTransform>() : nullptr;
    const auto* canvasRect = canvas.GetComponent<RectTransform>();
    dialog.SetParent(&canvas);
    // Offsets carry over only between fully stretched rects, and a zero scale would divide by zero
    // in PanelInCanvas.
    if (rect == nullptr || panel == nullptr || canvasRect == nullptr || !Stretches(*rect) ||
        !panel->LaidOut() || canvasRect->ScreenScale().x == 0 || canvasRect->ScreenScale().y == 0) {
        return;
    }
    const Offsets place = PanelInCanvas(*panel, *canvasRect);
    const Vector2 ownMin = rect->OffsetMin();
    const Vector2 ownMax = rect->OffsetMax();
    // Adds the dialog's own inset to the panel's: 10 inside a panel at 50 becomes 60.
    rect->SetOffsetMin({place.min.x + ownMin.x, place.min.y + ownMin.y});
    rect->SetOffsetMax({place.max.x + ownMax.x, place.max.y + ownMax.y});
    auto* backgroundRect = background != nullptr ? background->GetComponent<RectTransform>() : nullptr;
    if (backgroundRect != nullptr && Stretches(*backgroundRect)) {
        const Vector2 dialogMin = rect->OffsetMin();
        const Vector2 dialogMax = rect->OffsetMax();
        const Vector2 backgroundMin = backgroundRect->OffsetMin();
        const Vector2 backgroundMax = backgroundRect->OffsetMax();
        // Subtracting the dialog's new offsets cancels them: a background at 0 in a dialog inset
        // by 60 moves to -60, the canvas edge.
        backgroundRect->SetOffsetMin({backgroundMin.x - dialogMin.x, backgroundMin.y - dialogMin.y});
        backgroundRect->SetOffsetMax({backgroundMax.x - dialogMax.x, backgroundMax.y - dialogMax.y});
    }
}
