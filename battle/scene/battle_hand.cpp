/*
 * Keeps the hand in step with the card queue and turns a tap on the field into a paid summon.
 * TapScreen checks the distance and finds the selected card; Summon checks the points, empties the
 * slot and hands the monster to the scene, after which ShowCard rotates the queue and refills the
 * slot. The queue, the castles and the isSummoning flag live in the scene. HideNoCostMessage must
 * run before the first refusal, because the message rises from the position stored there.
 */
#include "battle/scene/battle_hand.h"

#include "battle/context/motion.h"
#include "battle/scene/battle_clock.h"
#include "battle/scene/battle_scene.h"
#include "battle/units/castle_core_animation.h"
#include "engine/game_object.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "presentation/ui/ui.h"
#include "state/config/game_settings.h"
#include "state/models/battle_data.h"
#include "state/models/game_data.h"
#include "state/models/monster.h"
#include "state/startup/data_center.h"

#include <algorithm>
#include <cmath>

namespace battle {

namespace {

constexpr float NoCostRise = 100;
constexpr float NoCostTime = 1;
constexpr float MinTapDistance = 1;
constexpr float PulseScale = 1.2f;

} // namespace

void BattleHand::HideNoCostMessage() {
    if (scene_.noCostText) {
        noCostTextStartPosition = scene_.noCostText->GetTransform().localPosition;
        scene_.noCostText->SetActive(false);
    }
}

// With null, or a monster the queue does not hold, nothing rotates and only empty slots are
// filled. Example: the queue is A B C D E F and B was summoned. It becomes A C D E F B, the hand
// lacks E, so B's old slot takes E and the preview moves on to F.
void BattleHand::ShowCard(const std::shared_ptr<Monster>& useMonster) {
    std::vector<std::shared_ptr<Monster>>& queue = scene_.monsterCards;
    if (useMonster != nullptr) {
        if (const auto found = std::find(queue.begin(), queue.end(), useMonster); found != queue.end()) {
            queue.erase(found);
            queue.push_back(useMonster);
        }
    }
    const std::array<BattleCard*, 4> hand = scene_.HandCards();
    const std::size_t handSize = static_cast<std::size_t>(GameSettings::BattleSelectCardCount);
    for (std::size_t index = 0; index < queue.size() && index < handSize; ++index) {
        const auto& monster = queue[index];
        // Compared by pointer, so a monster already in the hand keeps its slot and is not dealt a
        // second time.
        const bool shown = std::any_of(hand.begin(), hand.end(), [&monster](const BattleCard* card) {
            return card != nullptr && card->Monster() == monster;
        });
        if (shown) {
            continue;
        }
        for (BattleCard* card : hand) {
            if (card != nullptr && !card->IsSetCard()) {
                card->SetMonster(monster);
                break;
            }
        }
    }
    // A deck of four or fewer has no card to preview.
    if (scene_.nextBattleCard && queue.size() > handSize) {
        scene_.nextBattleCard->SetMonster(queue[handSize]);
    }
}

void BattleHand::UpdateSummonPoint() {
    BattleData* data = scene_.Context() != nullptr ? scene_.Context()->Data() : nullptr;
    if (data == nullptr) {
        return;
    }
    data->UpdatSummonPoint(scene_.GetWorld().DeltaTime(), BattleClock::IsDoublePhase(scene_.elapsedTime));
    if (scene_.summonPointText) {
        scene_.summonPointText->SetText(data->SummonPointStr());
    }
    if (scene_.summonPointBar) {
        scene_.summonPointBar->GetTransform().localScale.x = data->SummonPointBar();
    }
    // The pulse follows the whole part only: going from 2.9 to 3.0 pulses, from 3.0 to 3.4 does
    // not. Paying for a card pulses too if it lowers the whole count.
    const int whole = static_cast<int>(data->SummonPoint());
    if (whole != shownPoints_) {
        shownPoints_ = whole;
        AddAnimationToSummonText();
    }
}

void BattleHand::ShowSummonHelpWhenPaid() {
    const BattleData* data = scene_.Context() != nullptr ? scene_.Context()->Data() : nullptr;
    if (data == nullptr || DataCenter::data == nullptr ||
        DataCenter::data->IsShowHelp(HelpBit::SummonMonster)) {
        return;
    }
    for (const BattleCard* card : scene_.HandCards()) {
        if (card != nullptr && card->IsSelect() && card->Monster() != nullptr &&
            static_cast<float>(card->Monster()->Cost()) <= data->SummonPoint()) {
            BattleScene::ShowHelpPaused(HelpBit::SummonMonster, nullptr);
            return;
        }
    }
}

void BattleHand::AddAnimationToSummonText() {
    if (!scene_.summonPointText) {
        return;
    }
    // The text is a parameter, not a capture: parameters are copied into the coroutine's frame,
    // while captures would vanish with the temporary lambda at the end of this statement.
    scene_.StartRoutine([](engine::Ref<engine::GameObject> text) -> engine::Routine {
        co_await UI::ScaleAnimation(text, {1, 1, 1}, {PulseScale, PulseScale, PulseScale}, 0.2f);
        co_await UI::ScaleAnimation(text, {PulseScale, PulseScale, PulseScale}, {1, 1, 1}, 0.1f);
    }(engine::Ref<engine::GameObject>(&scene_.summonPointText->GetGameObject())));
}

void BattleHand::SetSummonArea() {
    if (!scene_.playerCastle || !scene_.summonArea) {
        return;
    }
    PlaceAt(*scene_.summonArea, scene_.playerCastle->GetGameObject().WorldPosition());
    engine::Vector3& scale = scene_.summonArea->GetTransform().localScale;
    // Twice the range that TapScreen tests against, so changing SummonRange moves the ring and the
    // accepted distance together.
    scale.x = 2 * BattleScene::SummonRange;
    scale.y = 2 * BattleScene::SummonRange;
    const std::array<BattleCard*, 4> hand = scene_.HandCards();
    scene_.summonArea->SetActive(std::any_of(hand.begin(), hand.end(), [](const BattleCard* card) {
        return card != nullptr && card->IsSelect();
    }));
}

void BattleHand::TapScreen(engine::Vector3 worldPoint) {
    CastleCoreAnimation* castle = scene_.playerCastle.Get();
    if (castle == nullptr || !castle->GetGameObject().ActiveInHierarchy()) {
        return;
    }
    const engine::Vector2 at = castle->Position2D();
    const float distance = std::hypot(worldPoint.x - at.x, worldPoint.y - at.y);
    // Both ends are exclusive: a tap at distance 1 or less from the castle, or at SummonRange or
    // more, does nothing. The negated form also rejects a NaN distance.
    if (!(MinTapDistance < distance && distance < BattleScene::SummonRange)) {
        return;
    }
    for (BattleCard* card : scene_.HandCards()) {
        if (card != nullptr && card->IsSelect()) {
            // The task runs on after this call, tied to the scene's lifetime. Only the first
            // selected card is summoned.
            Summon(*card, worldPoint, scene_.enemyCastle.Get(), std::nullopt)
                .BindTo(scene_.OwnerLifetime())
                .Forget();
            return;
        }
    }
}

engine::Task<> BattleHand::Summon(BattleCard& battleCard, engine::Vector3 position,
                                  CastleCoreAnimation* castle, std::optional<int> summonUnitCount) {
    BattleData* data = scene_.Context() != nullptr ? scene_.Context()->Data() : nullptr;
    if (scene_.isSummoning || data == nullptr) {
        co_return;
    }
    // An empty slot is priced one above the maximum, so it goes through the same point check as a
    // real card instead of needing a branch of its own.
    const int cost = battleCard.Monster() != nullptr ? battleCard.Monster()->Cost()
                                                     : GameSettings::MaxBattleSummonnPoint + 1;
    // A refusal comes before the card is touched, so the monster stays in its slot.
    if (!data->IsUseSummonPoint(static_cast<float>(cost))) {
        ShowNoCostMessage();
        co_return;
    }
    std::shared_ptr<Monster> monster = battleCard.TakeOutMonster();
    if (monster == nullptr) {
        co_return;
    }
    // Raised before the wait and lowered after the new deal, so a second summon started in between
    // returns at the top without paying.
    scene_.isSummoning = true;
    monster->UseCard();
    co_await scene_.Summon(monster, position, castle, summonUnitCount);
    ShowCard(monster);
    scene_.isSummoning = false;
}

void BattleHand::ShowNoCostMessage() {
    engine::Ref<engine::GameObject> text = scene_.noCostText;
    if (!text) {
        return;
    }
    text->SetActive(true);
    scene_.StartRoutine(UI::AlphaAnimation(text, 0, 1, NoCostTime));
    // The rise starts from the stored position, not the current one: a second refusal during the
    // rise begins at the original place again instead of up to 100 higher.
    scene_.StartRoutine([](engine::Ref<engine::GameObject> message,
                           engine::Vector3 start) -> engine::Routine {
        co_await UI::LocalMoveAnimation(message, start, {start.x, start.y + NoCostRise, start.z}, NoCostTime);
        // Tested again because the object may have been destroyed during the wait.
        if (message) {
            message->SetActive(false);
        }
    }(text, noCostTextStartPosition));
}

} // namespace battle
