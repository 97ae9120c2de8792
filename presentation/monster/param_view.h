#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "state/models/param_data.h"

#include <string>

// One stat cell of the monster dialog's list: icon, title and value.
class ParamView final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::ui::Text> valueText;
    engine::Ref<engine::ui::Image> iconImage;
    // Icons named after the stat kinds.
    std::string iconSpriteAtlas = "Sprites/Param";
    ParamData::Kind kind = ParamData::Kind::HP;

    // None hides the cell.
    void Render(const ParamData* paramData);
    // The value, with the next level's gain smaller and grey after it when there is one.
    static std::string ValueText(const ParamData& paramData);
};
