#pragma once

#include "engine/ref.h"
#include "engine/ui/text.h"
#include "presentation/dialog/dialog.h"
#include "presentation/dialog/dialog_registration.h"
#include "presentation/monster/show_monster_card.h"

#include <memory>
#include <string>

class Monster;

// The notice of a claimed daily-event reward: the monster's card and the copies received, with a
// sound and a burst.
class RewardMonsterDialog final : public Dialog {
public:
    static constexpr const char* Path = "Main/RewardMonsterDialog";
    static const DialogRegistration Registration;
    static constexpr float BurstSeconds = 5;

    engine::Ref<engine::ui::Text> rewardText;
    engine::Ref<ShowMonsterCard> showMonsterCard;
    std::string rewardMusicMaster;
    std::string burstParticleSystemPrefab;

    // Nothing opens while one is open (the copies are the caller's to pay).
    static void Show(engine::World& world, std::shared_ptr<Monster> monster, int rewardCount);
    void Render(const Monster& monster, int rewardCount);
};
