#pragma once

#include "engine/ui/draw_list.h"

namespace engine::ui {

// Every code point one advance wide (0.5 of the pixel size, a full one for wide scripts), lines
// 1.25 of it apart: what layout measures with when no font is loaded (tests, headless runs).
class FixedAdvanceTextMeasurer final : public TextMeasurer {
public:
    float LineWidth(const std::string& utf8, float pixelSize) const override;
    float LineHeight(float pixelSize) const override;
};

// The measurer text layout uses from now on; null restores the fixed-advance one. The front end
// installs its font's and must outlive its use.
void SetTextMeasurer(const TextMeasurer* measurer);
const TextMeasurer& CurrentTextMeasurer();

} // namespace engine::ui
