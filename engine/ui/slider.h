#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/subject.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

// A horizontal slider: pressing or dragging on it sets the value from the pointer's place along
// its rect; the fill spans from the left to the value and the handle sits at it.
class Slider final : public Behaviour {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float Value() const { return value_; }
    // Clamped to the range (and rounded when whole numbers); tells the subscribers when it moved.
    void SetValue(float value);
    float NormalizedValue() const;

    Subscription SubscribeValueChanged(LifetimeView owner, std::function<void(const float&)> handler);

protected:
    void Update() override;
    void LateUpdate() override;

private:
    float value_ = 0;
    bool dragging_ = false;
    Subject<float> valueChanged_;
};

} // namespace engine::ui
