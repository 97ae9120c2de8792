#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"

// The banner switch: the slider shows it (1 on, 0 off) and the button over it flips it. Off keeps
// the local time under "AdHideTime", from which the driver keeps the banner 2 more hours; on
// deletes it and tells the driver at once.
class AdSettingsCellView final : public engine::Behaviour {
public:
    static constexpr double TapThrottleMilliseconds = 100;

    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::Button> button;

    void TapButton();

protected:
    void Start() override;
};
