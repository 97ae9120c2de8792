/*
 * Redraws the battery, clock and currencies together whenever the timer passes its period and a
 * loaded game is present. Nothing is pushed here when a value changes, so the header may lag
 * behind by up to about one period.
 */
#include "screens/home/header.h"

#include "engine/battery.h"
#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "state/config/game_settings.h"
#include "state/models/game_data.h"
#include "state/startup/data_center.h"
#include "state/text/localize_master.h"
#include "state/util/date_time_extensions.h"
#include "state/util/util.h"

namespace {

constexpr engine::Color White{1, 1, 1, 1};
constexpr engine::Color Red{1, 0, 0, 1};

void Show(const engine::Ref<engine::ui::Text>& text, std::string value, engine::Color color) {
    if (text) {
        text->SetText(std::move(value));
        text->color = color;
    }
}

} // namespace

void Header::Update() {
    renderTimer += GetWorld().DeltaTime();
    // Until the game is loaded the timer keeps growing, so no extra wait follows the load.
    // RenderCurrencies relies on this null check when it dereferences the game.
    if (!(renderTimer > RefreshSeconds) || !DataCenter::loaded || DataCenter::data == nullptr) {
        return;
    }
    RenderBattery();
    RenderClock();
    RenderCurrencies();
    renderTimer = 0;
}

void Header::RenderBattery() {
    // The cast cuts the fraction off: a level of 0.159 becomes 15 and still falls in the lowest
    // band.
    const int level = static_cast<int>(engine::GetBattery().Read().level * 100);
    if (batteryText) {
        if (auto* text = batteryText->GetComponent<engine::ui::Text>()) {
            text->SetText(std::to_string(level) + "%");
        }
    }
    if (!batteryImage) {
        return;
    }
    // Reset on each refresh, or the red of a low battery would stay after charging.
    batteryImage->color = White;
    // An unknown level (-1) reads as empty.
    if (level <= 15) {
        batteryImage->sprite = batterySprite0;
        batteryImage->color = Red;
    } else if (level <= 30) {
        batteryImage->sprite = batterySprite1;
    } else if (level <= 50) {
        batteryImage->sprite = batterySprite2;
    } else if (level <= 70) {
        batteryImage->sprite = batterySprite3;
    } else if (level <= 85) {
        batteryImage->sprite = batterySprite4;
    } else {
        batteryImage->sprite = batterySprite5;
    }
}

void Header::RenderClock() {
    // The time shown is the device's local one; the network time only decides whether the clock or
    // the loading label appears.
    if (DataCenter::GetNetworkTime()) {
        Show(timeText, DateTimeExtensions::ToShortTimePattern(engine::LocalNow()), White);
    } else {
        Show(timeText, LocalizeMaster::Common().Get("Loading"), GameSettings::NGColor());
    }
}

void Header::RenderCurrencies() {
    const GameData& data = *DataCenter::data;
    const int maxWood = data.MaxWood();
    // The colour changes on reaching the limit, not on passing it: 500 of 500 already shows the NG
    // colour.
    Show(woodText, Util::ConvertShowGold(data.GetWood()) + "/" + Util::ConvertShowGold(maxWood),
         data.GetWood() < maxWood ? White : GameSettings::NGColor());
    Show(goldText, Util::ConvertShowGold(data.GetGold()),
         data.GetGold() < GameSettings::MaxGold ? White : GameSettings::NGColor());
    Show(prayerText, std::to_string(data.GetPrayer()), White);
}
