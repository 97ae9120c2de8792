/*
 * Changes only the x scale, so the image's y scale stays as it was.
 */
#include "presentation/ui/image_extensions.h"

#include "engine/game_object.h"
#include "engine/ui/image.h"

void ImageExtensions::WidthScale(engine::ui::Image& image, float widthRate) {
    image.GetGameObject().GetTransform().localScale.x = widthRate;
}
