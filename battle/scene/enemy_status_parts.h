#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "presentation/ui/ui.h"

#include <string>

class CastleCoreAnimation;

namespace engine::ui {
class Text;
}

// A castle's status bar: its name, level and hit points, the bar scaled by what is left, the
// texts turning orange for good once below a third.
class EnemyStatusParts final : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Text> hpText;
    engine::Ref<engine::ui::Text> levelText;
    engine::Ref<engine::GameObject> HPBarObject;
    int maxHp = 0;
    engine::Ref<CastleCoreAnimation> castle;
    UI::RenderTimer renderTimer{0.3f};

    void Set(const std::string& name, CastleCoreAnimation& target);
    void Render();

protected:
    void Update() override;
};
