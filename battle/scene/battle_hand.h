#pragma once

#include "engine/task.h"
#include "engine/vector.h"

#include <memory>
#include <optional>

class BattleCard;
class BattleScene;
class CastleCoreAnimation;
class Monster;

namespace battle {

// The player's side of the battle scene: the card queue dealt into the hand and the preview, the
// summon points and their gauge, the summon ring, the tap that summons the selected card and the
// message when the points do not cover it.
class BattleHand {
public:
    explicit BattleHand(BattleScene& scene) : scene_(scene) {}

    // Takes the message's place and hides it, before the battle's first frame.
    void HideNoCostMessage();
    // Dealing: the summoned monster goes to the queue's end, the empty hand slots take the first
    // queue entries the hand does not show, the preview takes entry 4 (none with fewer cards).
    void ShowCard(const std::shared_ptr<Monster>& useMonster);
    void UpdateSummonPoint();
    // The first battle's help on summoning sends the player to the ring: it opens once a card is
    // selected and the points pay for it, so the tap it asks for summons.
    void ShowSummonHelpWhenPaid();
    void SetSummonArea();
    void TapScreen(engine::Vector3 worldPoint);
    // The player's summon of the card: paid from the points, one at a time.
    engine::Task<> Summon(BattleCard& battleCard, engine::Vector3 position, CastleCoreAnimation* castle,
                          std::optional<int> summonUnitCount);

private:
    void ShowNoCostMessage();
    void AddAnimationToSummonText();

    BattleScene& scene_;
    engine::Vector3 noCostTextStartPosition;
    int shownPoints_ = 0;
};

} // namespace battle
