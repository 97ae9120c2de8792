#pragma once

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui/rect_transform.h"
#include "state/startup/liftable_panel.h"

// Lifts a screen's main panel, with the footer below it, above the bottom banner: the panel's lower
// edge and the footer rise from where the template put them by the lift, the banner's height in
// canvas units. The offset it reports and takes is (0, lift).
class BannerLift final : public engine::Component, public LiftablePanel {
public:
    // The footer drawn under the panel, when the screen has one.
    engine::Ref<engine::ui::RectTransform> footer;

    engine::Vector2 OffsetMin() const override { return {0, lift_}; }
    void SetOffsetMin(engine::Vector2 offsetMin) override;

private:
    float lift_ = 0;
};
