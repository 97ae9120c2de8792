#pragma once

#include "engine/click_target.h"
#include "engine/ref.h"
#include "engine/subject.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

// An on/off switch: a click flips it; its check graphic shows while it is on.
class Toggle final : public ClickTarget {
public:
    Toggle();

    Ref<Graphic> graphic;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);

    Subscription SubscribeValueChanged(LifetimeView owner, std::function<void(const bool&)> handler);

protected:
    void LateUpdate() override;

private:
    bool isOn_ = false;
    Subject<bool> valueChanged_;
};

} // namespace engine::ui
