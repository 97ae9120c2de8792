/*
 * Declares a settings row whose single button is its only link to the credits.
 */
#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/ui/button.h"

// Opens the credits.
class CreditSettingsCellView final : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Button> button;

protected:
    void Start() override;
};
