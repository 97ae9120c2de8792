#pragma once

#include "engine/behaviour.h"
#include "engine/color.h"
#include "engine/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/setting/credit_dialog.h"

// One row of the credits: a section title over its separator line, or a credited name.
class CreditCellView final : public engine::Behaviour {
public:
    static constexpr engine::Color LinkColor{135 / 255.0f, 206 / 255.0f, 235 / 255.0f, 1};
    static constexpr engine::Color PlainColor{1, 1, 1, 1};

    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::GameObject> borderLine;
    engine::Ref<engine::ui::Text> message;
    CreditDialog::SettingsCreditData settingsCreditData;

    void Render(const CreditDialog::SettingsCreditData& data);

protected:
    void Start() override;
};
