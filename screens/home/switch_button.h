/*
 * Holds the state of a two-picture switch that is on until told otherwise; the template supplies
 * the pictures and the label, the owning screen the callback.
 */
#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/ui/text.h"

#include <functional>
#include <string>

// A small on/off button with a label.
class SwitchButton : public engine::Behaviour {
public:
    using Callback = std::function<void(SwitchButton& button, bool enable)>;

    engine::Ref<engine::ui::Text> text;
    std::string onSprite;
    std::string offSprite;
    // Run by Tap alone, after the flip; may be empty.
    Callback callback;

    bool Enable() const { return enable_; }
    void SetEnable(bool enable);
    void Render();
    void Render(const std::string& label, Callback onSwitch);
    void Tap();

protected:
    void Start() override;

private:
    bool enable_ = true;
};
