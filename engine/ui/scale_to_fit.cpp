/*
 * Takes the smaller of the two axes' factors: content of 200 by 50 in a 100 by 100 rect gives
 * min(0.5, 1) = 0.5.
 */
#include "engine/ui/scale_to_fit.h"

#include <algorithm>

namespace engine::ui {
namespace {

float FactorAlong(float room, float content) {
    return content > room ? room / content : 1;
}

} // namespace

float ScaleToFit::FactorFor(Vector2 size) const {
    if (size.x <= 0 || size.y <= 0) {
        return 1;
    }
    return std::min(FactorAlong(size.x, contentSize.x), FactorAlong(size.y, contentSize.y));
}

} // namespace engine::ui
