#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/ui/button.h"

// The review link, badged until the review reward is paid (never in the tutorial). Opening the
// page stamps the time once, for the driver's reward; a page that did not open stamps nothing.
class ReviewSettingsCellView final : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Button> button;

    void TapButton();

protected:
    void Start() override;
};
