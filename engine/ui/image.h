#pragma once

#include "engine/ui/graphic.h"

#include <string>
#include <string_view>

namespace engine::ui {

enum class ImageType {
    // The sprite stretched over the rect.
    Simple,
    // Nine-sliced by the sprite's border: corners keep their size, edges and middle stretch.
    Sliced,
    // Only `fillAmount` of it shows, from the left (horizontal) or bottom (vertical) edge.
    Filled,
};
enum class FillMethod { Horizontal, Vertical };
// `Focus` lifts the image, with everything drawn under it in the tree (its label), over everything
// else on its canvas (a tutorial spotlight's target shows through the dark overlay).
enum class ImageMaterial { Default, Focus };

bool FromName(std::string_view name, ImageType& value);
bool FromName(std::string_view name, FillMethod& value);
bool FromName(std::string_view name, ImageMaterial& value);

// A UI image: a sprite by address (none draws a plain fill of the colour). A button on the same
// object tints it while pressed or not interactable.
class Image : public Graphic {
public:
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    ImageMaterial material = ImageMaterial::Default;
    // Fits the sprite inside the rect at its own aspect, centred.
    bool preserveAspect = false;

    void AppendDrawCommands(const drawing::DrawContext& context) override;
    bool DrawsOverCanvas() const override { return material == ImageMaterial::Focus; }
};

} // namespace engine::ui
