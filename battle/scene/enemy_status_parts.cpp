/*
 * Shows a castle's name, level and hit points. Set binds the castle and draws once; Update then
 * polls it through renderTimer.
 */
#include "battle/scene/enemy_status_parts.h"

#include "battle/units/castle_core_animation.h"
#include "engine/game_object.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "state/config/game_settings.h"

#include <algorithm>

void EnemyStatusParts::Set(const std::string& name, CastleCoreAnimation& target) {
    if (nameText) {
        nameText->SetText(name);
    }
    if (levelText) {
        levelText->SetText(std::to_string(target.level));
    }
    // The current hit points become the full bar, so Set belongs before any damage.
    maxHp = target.hp;
    castle = &target;
    Render();
}

void EnemyStatusParts::Render() {
    if (!castle) {
        return;
    }
    const int hp = castle->hp;
    if (hpText) {
        hpText->SetText(std::to_string(std::max(hp, 0)));
    }
    if (HPBarObject) {
        // The maxHp test prevents a division by zero.
        HPBarObject->GetTransform().localScale.x =
            hp <= 0 || maxHp <= 0 ? 0.0f : static_cast<float>(hp) / static_cast<float>(maxHp);
    }
    // Integer division: with maxHp 100 the limit is 33, so 32 turns orange and 33 does not.
    if (hp > 0 && hp < maxHp / 3) {
        const engine::Color orange = GameSettings::NGColor();
        for (engine::ui::Text* text : {hpText.Get(), nameText.Get()}) {
            if (text != nullptr) {
                text->color = orange;
            }
        }
    }
}

void EnemyStatusParts::Update() {
    if (renderTimer.CanRender(GetGameObject().GetWorld().DeltaTime())) {
        Render();
    }
}
