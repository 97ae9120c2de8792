#pragma once

#include "engine/component.h"
#include "engine/vector.h"

#include <string_view>

namespace engine::ui {

// How a canvas's reference resolution scales into the screen.
enum class CanvasScaleMode {
    // The whole reference resolution stays on screen; the other direction gains room.
    Expand,
    // Scales by width, height or a blend of both (`matchWidthOrHeight` 0 = width, 1 = height).
    MatchWidthOrHeight,
};

enum class CanvasRenderMode {
    // Over every world sprite; its rect is the screen in canvas units.
    ScreenSpace,
    // Placed in the world like a sprite (labels over units); its rect is its own, one canvas unit
    // a world unit times its object's scale.
    World,
};

bool FromName(std::string_view name, CanvasScaleMode& value);
bool FromName(std::string_view name, CanvasRenderMode& value);

// The root of a UI tree, on an object with a rect transform. A screen canvas's rect is the screen
// in canvas units: the screen size divided by the scale factor, which the reference resolution
// (authored per scene) gives.
class Canvas final : public Component {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpace;
    static constexpr Vector2 DefaultReferenceResolution{1280, 1920};

    Vector2 referenceResolution = DefaultReferenceResolution;
    CanvasScaleMode scaleMode = CanvasScaleMode::Expand;
    float matchWidthOrHeight = 0;
    // Screen canvases draw in this order (ties in the order they were made), over every world
    // sprite; a world canvas sorts among the sprites by it.
    int sortingOrder = 0;

    // Screen pixels per canvas unit for a screen of this size; 1 for a degenerate size.
    float ScaleFactorFor(Vector2 screenSize) const;
    // As of the last layout.
    float ScaleFactor() const { return scaleFactor_; }

private:
    friend class CanvasLayout;
    float scaleFactor_ = 1;
};

} // namespace engine::ui
