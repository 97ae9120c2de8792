/*
 * Passes the button's click callback on to clicked_, which handlers join through SubscribeClick
 * with an owner.
 */
#include "engine/ui/button.h"

#include <utility>

namespace engine::ui {

Button::Button() {
    SetOnClick([this] { clicked_.OnNext(); });
}

Subscription Button::SubscribeClick(LifetimeView owner, std::function<void()> handler) {
    return clicked_.Subscribe(std::move(owner), std::move(handler));
}

} // namespace engine::ui
