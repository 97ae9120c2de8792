#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <string>

// The header of the five home screens: battery, clock and the three currencies, refreshed from
// the saved game about every half second.
class Header : public engine::Behaviour {
public:
    static constexpr float RefreshSeconds = 0.5f;

    engine::Ref<engine::GameObject> batteryText;
    engine::Ref<engine::ui::Image> batteryImage;
    std::string batterySprite0;
    std::string batterySprite1;
    std::string batterySprite2;
    std::string batterySprite3;
    std::string batterySprite4;
    std::string batterySprite5;
    engine::Ref<engine::ui::Text> timeText;
    engine::Ref<engine::ui::Text> woodText;
    engine::Ref<engine::ui::Text> goldText;
    engine::Ref<engine::ui::Text> prayerText;
    // Starts past the period, so the first refresh comes on the first step after the load.
    float renderTimer = RefreshSeconds;

protected:
    void Update() override;

private:
    void RenderBattery();
    void RenderClock();
    void RenderCurrencies();
};
