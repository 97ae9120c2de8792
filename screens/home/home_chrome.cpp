/*
 * Registers the components that the home screens share, so that their templates can name them.
 * Each table pairs template keys with members: references to other objects, sprite names as media,
 * and one property that runs code when set.
 */
#include "screens/home/home_chrome.h"

#include "engine/templates/component_registry.h"
#include "screens/home/fotter_panel.h"
#include "screens/home/header.h"
#include "screens/home/switch_button.h"

namespace screens {

using engine::templates::FieldTable;

void RegisterHomeChromeComponents(engine::templates::ComponentRegistry& registry) {
    // The timers and the counting flag are left out of the table, so they start from the defaults
    // in the class. Both sprites are shared by the five buttons, and Awake chooses between them.
    registry.Register<FotterPanel>("FotterPanel", [](FieldTable<FotterPanel>& table) {
        table.Reference("shopButton", &FotterPanel::shopButton)
            .Reference("deckButton", &FotterPanel::deckButton)
            .Reference("mainButton", &FotterPanel::mainButton)
            .Reference("buildingButton", &FotterPanel::buildingButton)
            .Reference("settingButton", &FotterPanel::settingButton)
            .Media("onSprite", &FotterPanel::onSprite)
            .Media("offSprite", &FotterPanel::offSprite);
    });
    registry.Register<Header>("Header", [](FieldTable<Header>& table) {
        // batteryText refers to a game object, not to a text like the other labels, and
        // RenderBattery looks up the text component on it.
        table.Reference("batteryText", &Header::batteryText)
            .Reference("batteryImage", &Header::batteryImage)
            .Media("batterySprite0", &Header::batterySprite0)
            .Media("batterySprite1", &Header::batterySprite1)
            .Media("batterySprite2", &Header::batterySprite2)
            .Media("batterySprite3", &Header::batterySprite3)
            .Media("batterySprite4", &Header::batterySprite4)
            .Media("batterySprite5", &Header::batterySprite5)
            .Reference("timeText", &Header::timeText)
            .Reference("woodText", &Header::woodText)
            .Reference("goldText", &Header::goldText)
            .Reference("prayerText", &Header::prayerText);
    });
    registry.Register<SwitchButton>("SwitchButton", [](FieldTable<SwitchButton>& table) {
        // The enable key goes through SetEnable rather than straight into a member, so a value
        // from the template takes the same path as one set by code.
        table.Reference("text", &SwitchButton::text)
            .Media("onSprite", &SwitchButton::onSprite)
            .Media("offSprite", &SwitchButton::offSprite)
            .Property<bool>(
                "enable", [](const SwitchButton& button) { return button.Enable(); },
                [](SwitchButton& button, bool enable) { button.SetEnable(enable); });
    });
}

} // namespace screens
