#pragma once

#include "engine/ref.h"
#include "engine/ui/text.h"
#include "presentation/dialog/dialog.h"
#include "presentation/dialog/dialog_registration.h"
#include "presentation/monster/edit_card.h"
#include "presentation/monster/params_scroll_view.h"

#include <memory>

class Monster;

// The monster detail window: its card, level and name, rarity, description and stat list; the
// first one opened also plays the monster-detail help.
class MonsterDialog final : public Dialog {
public:
    static constexpr const char* Path = "Deck/MonsterDialog";
    static const DialogRegistration Registration;

    engine::Ref<EditCard> editCard;
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Text> rareText;
    engine::Ref<engine::ui::Text> detailText;
    engine::Ref<ParamsScrollView> paramsScrollView;
    std::shared_ptr<Monster> monster;

    static void Show(engine::World& world, std::shared_ptr<Monster> monster);
    void Render();
};
