/*
 * Reads the canvas enums from their authored names and computes how many screen pixels one canvas
 * unit takes.
 */
#include "engine/ui/canvas.h"

#include "engine/enum_names.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

bool FromName(std::string_view name, CanvasScaleMode& value) {
    return FromNameIn<CanvasScaleMode>(
        {{CanvasScaleMode::Expand, "Expand"}, {CanvasScaleMode::MatchWidthOrHeight, "MatchWidthOrHeight"}},
        name, value);
}

bool FromName(std::string_view name, CanvasRenderMode& value) {
    return FromNameIn<CanvasRenderMode>(
        {{CanvasRenderMode::ScreenSpace, "ScreenSpace"}, {CanvasRenderMode::World, "World"}}, name, value);
}

float Canvas::ScaleFactorFor(Vector2 screenSize) const {
    const bool usable =
        screenSize.x > 0 && screenSize.y > 0 && referenceResolution.x > 0 && referenceResolution.y > 0;
    // Keeps zero sizes out of the divisions and logarithms below.
    if (!usable) {
        return 1;
    }
    const float byWidth = screenSize.x / referenceResolution.x;
    const float byHeight = screenSize.y / referenceResolution.y;
    // A 1920 by 1080 screen with a 1280 by 1920 reference gives 1.5 and 0.5625; the smaller keeps
    // the whole reference visible.
    if (scaleMode == CanvasScaleMode::Expand) {
        return std::min(byWidth, byHeight);
    }
    // Blended in log space, so a half match sits halfway between the two scales' ratios.
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Ratios of 2 and 0.5 at a match of 0.5 give 1, where a plain average would give 1.25.
    return std::exp2(std::lerp(std::log2(byWidth), std::log2(byHeight), match));
}

} // namespace engine::ui
