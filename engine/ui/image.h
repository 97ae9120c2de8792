#pragma once

#include "engine/ui/graphic.h"

#include <string>

namespace engine::ui {

// How much of an image a fill amount shows: none (always whole), or from one edge.
enum class FillMethod { None, Horizontal, Vertical };
// The material an image draws with; `Focus` draws it brightened (a highlighted choice).
enum class ImageMaterial { Default, Focus };

// A UI image: a sprite (by address; none draws a plain fill of the colour) stretched over the
// rectangle, nine-sliced when the sprite has a border.
class Image : public Graphic {
public:
    std::string sprite;
    ImageMaterial material = ImageMaterial::Default;
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::None;
    // 0..1 of the image shown from the left (horizontal) or bottom (vertical) edge.
    float fillAmount = 1;
};

} // namespace engine::ui
