/*
 * Flips a flag on click, tells subscribers of each change and passes the flag on to the graphic in
 * LateUpdate.
 */
#include "engine/ui/toggle.h"

#include <utility>

namespace engine::ui {

Toggle::Toggle() {
    SetOnClick([this] { SetIsOn(!isOn_); });
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) {
        return;
    }
    // Stored before the handlers run, so IsOn already gives the new value inside them.
    isOn_ = on;
    valueChanged_.OnNext(isOn_);
}

Subscription Toggle::SubscribeValueChanged(LifetimeView owner, std::function<void(const bool&)> handler) {
    return valueChanged_.Subscribe(std::move(owner), std::move(handler));
}

void Toggle::LateUpdate() {
    if (graphic) {
        graphic->SetEnabled(isOn_);
    }
}

} // namespace engine::ui
