/*
 * Keeps the on/off flag and its picture in step: a tap flips the flag, redraws and then reports
 * the new state, while a change from code redraws without reporting.
 */
#include "screens/home/switch_button.h"

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "presentation/ui/button_extensions.h"

void SwitchButton::SetEnable(bool enable) {
    enable_ = enable;
    Render();
}

void SwitchButton::Render() {
    if (auto* image = GetGameObject().GetComponent<engine::ui::Image>()) {
        image->sprite = enable_ ? onSprite : offSprite;
    }
}

void SwitchButton::Render(const std::string& label, Callback onSwitch) {
    if (text) {
        text->SetText(label);
    }
    callback = std::move(onSwitch);
    Render();
}

void SwitchButton::Tap() {
    enable_ = !enable_;
    Render();
    // Flag and picture are already new here, so the callback may call SetEnable to turn the switch
    // back without being called again.
    if (callback) {
        callback(*this, enable_);
    }
}

void SwitchButton::Start() {
    if (auto* button = GetGameObject().GetComponent<engine::ui::Button>()) {
        ButtonExtensions::OnClickWithNgDouble(*button, *this, [this] { Tap(); });
    }
}
