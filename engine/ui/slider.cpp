/*
 * Turns the pointer's place along the rect into a value, and the value into anchors for the fill
 * and the handle. Update reads the input and LateUpdate writes the anchors from the stored value,
 * so a value set by code shows in the same way as a dragged one.
 */
#include "engine/ui/slider.h"

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/world.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::ui {

void Slider::SetValue(float value) {
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    // The limits are sorted above because clamp needs low <= high. NaN and infinities fall back to
    // the low end.
    float next = std::isfinite(value) ? std::clamp(value, low, high) : low;
    if (wholeNumbers) {
        next = std::round(next);
    }
    if (next == value_) {
        return;
    }
    // Stored before the subscribers are told, so a handler that reads Value() sees the new one.
    value_ = next;
    valueChanged_.OnNext(value_);
}

float Slider::NormalizedValue() const {
    // Swapped limits work too: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
    return maxValue != minValue ? std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f) : 0;
}

Subscription Slider::SubscribeValueChanged(LifetimeView owner, std::function<void(const float&)> handler) {
    return valueChanged_.Subscribe(std::move(owner), std::move(handler));
}

void Slider::Update() {
    const Input& input = GetWorld().GetInput();
    const auto* rect = GetGameObject().GetComponent<RectTransform>();
    if (!interactable || rect == nullptr) {
        dragging_ = false;
        return;
    }
    if (input.PointerDown() &&
        GetWorld().Drawing().FrontMostIsWithin(input.PointerPosition(), GetGameObject())) {
        dragging_ = true;
    }
    if (dragging_) {
        const Rect area = rect->ScreenRect();
        if (area.width > 0) {
            const float along = std::clamp((input.PointerPosition().x - area.x) / area.width, 0.0f, 1.0f);
            SetValue(minValue + (maxValue - minValue) * along);
        }
    }
    if (!input.PointerHeld()) {
        dragging_ = false;
    }
}

void Slider::LateUpdate() {
    const float along = NormalizedValue();
    if (fillRect) {
        fillRect->anchorMin.x = 0;
        fillRect->anchorMax.x = along;
    }
    if (handleRect) {
        handleRect->anchorMin.x = along;
        handleRect->anchorMax.x = along;
    }
}

} // namespace engine::ui
