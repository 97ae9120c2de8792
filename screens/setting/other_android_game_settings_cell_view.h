#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/ui/button.h"

// The maker's other games, each button opening that game's store page.
class OtherAndroidGameSettingsCellView final : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Button> tidewright2;
    engine::Ref<engine::ui::Button> fernhollowButton;
    engine::Ref<engine::ui::Button> ashmantleButton;

protected:
    void Start() override;
};
