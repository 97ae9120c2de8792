#pragma once

namespace engine::ui {
class Image;
}

class ImageExtensions {
public:
    // The image's local scale x.
    static void WidthScale(engine::ui::Image& image, float widthRate);
};
