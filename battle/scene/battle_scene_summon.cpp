/*
 * Turns card taps and requests from units into monsters on the battlefield. A tap near the player
 * castle picks the selected card, whose Summon checks the points, takes the monster out and passes
 * it to the Summon overload for monsters. That overload starts ShowMonster without awaiting it and
 * waits only SummonTime, so a card's pacing does not depend on loading. ShowMonster builds the
 * units, and ShowMonsterAnimation fades each one in before Init starts it. Afterwards ShowCard
 * refills the hand from monsterCards, whose order is the draw queue. Summons made by units join at
 * the second Summon, so they skip both the point check and isSummoning.
 */
#include "battle/objects/battle_object_builder.h"
#include "battle/objects/motion.h"
#include "battle/scene/battle_clock.h"
#include "battle/scene/battle_scene.h"
#include "battle/scene/summon_formation.h"
#include "battle/units/castle_core_animation.h"
#include "battle/units/monster_core_animation.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "presentation/ui/game_object_extentions.h"
#include "presentation/ui/ui.h"
#include "state/config/game_settings.h"
#include "state/masters/monster_master.h"
#include "state/models/battle_data.h"
#include "state/models/monster.h"
#include "state/startup/player_status.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float NoCostRise = 100;
constexpr float NoCostTime = 1;
constexpr float MinTapDistance = 1;
constexpr float PulseScale = 1.2f;

} // namespace

// The first handSize entries of monsterCards are the hand and the one after them is the preview.
// Playing the second of eight monsters, 0 to 7, gives 0 2 3 4 5 6 7 1, so 4 enters the hand and 5
// becomes the preview. With null nothing is rotated and only free cards are filled.
void BattleScene::ShowCard(const std::shared_ptr<Monster>& useMonster) {
    if (useMonster != nullptr) {
        if (const auto found = std::find(monsterCards.begin(), monsterCards.end(), useMonster);
            found != monsterCards.end()) {
            monsterCards.erase(found);
            monsterCards.push_back(useMonster);
        }
    }
    const std::array<BattleCard*, 4> hand = HandCards();
    const std::size_t handSize = static_cast<std::size_t>(GameSettings::BattleSelectCardCount);
    for (std::size_t index = 0; index < monsterCards.size() && index < handSize; ++index) {
        const auto& monster = monsterCards[index];
        // Monsters already on a card are skipped, so cards keep their places and only the newcomer
        // takes the first free one.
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
    if (nextBattleCard && monsterCards.size() > handSize) {
        nextBattleCard->SetMonster(monsterCards[handSize]);
    }
}

void BattleScene::UpdateSummonPoint() {
    BattleData* data = context_ != nullptr ? context_->Data() : nullptr;
    if (data == nullptr) {
        return;
    }
    data->UpdatSummonPoint(GetGameObject().GetWorld().DeltaTime(),
                           battle::BattleClock::IsDoublePhase(elapsedTime));
    if (summonPointText) {
        summonPointText->SetText(data->SummonPointStr());
    }
    if (summonPointBar) {
        summonPointBar->GetTransform().localScale.x = data->SummonPointBar();
    }
    // The cast drops the fraction, so the text pulses only when the whole number changes, up or
    // down: 3.2 to 3.9 does nothing, 3.9 to 4.0 does.
    const int whole = static_cast<int>(data->SummonPoint());
    if (whole != shownPoints_) {
        shownPoints_ = whole;
        AddAnimationToSummonText();
    }
}

void BattleScene::AddAnimationToSummonText() {
    if (!summonPointText) {
        return;
    }
    // The text is a parameter, not a capture: parameters are copied into the coroutine, while
    // captures would die with this temporary lambda at the first suspension.
    StartRoutine([](engine::Ref<engine::GameObject> text) -> engine::Routine {
        co_await UI::ScaleAnimation(text, {1, 1, 1}, {PulseScale, PulseScale, PulseScale}, 0.2f);
        co_await UI::ScaleAnimation(text, {PulseScale, PulseScale, PulseScale}, {1, 1, 1}, 0.1f);
    }(engine::Ref<engine::GameObject>(&summonPointText->GetGameObject())));
}

void BattleScene::SetSummonArea() {
    if (!playerCastle || !summonArea) {
        return;
    }
    battle::PlaceAt(*summonArea, playerCastle->GetGameObject().WorldPosition());
    // SummonRange is a radius, so the scale is its double, the diameter.
    engine::Vector3& scale = summonArea->GetTransform().localScale;
    scale.x = 2 * SummonRange;
    scale.y = 2 * SummonRange;
    const std::array<BattleCard*, 4> hand = HandCards();
    summonArea->SetActive(std::any_of(hand.begin(), hand.end(), [](const BattleCard* card) {
        return card != nullptr && card->IsSelect();
    }));
}

void BattleScene::TapScreen(engine::Vector3 worldPoint) {
    if (!playerCastle || !playerCastle->GetGameObject().ActiveInHierarchy()) {
        return;
    }
    const engine::Vector2 castle = playerCastle->Position2D();
    const float distance = std::hypot(worldPoint.x - castle.x, worldPoint.y - castle.y);
    // Both bounds are strict, and z plays no part. With the castle at (0, 0), a tap at (0.6, 0.8)
    // is exactly 1 away and summons nothing.
    if (!(MinTapDistance < distance && distance < SummonRange)) {
        return;
    }
    for (BattleCard* card : HandCards()) {
        if (card != nullptr && card->IsSelect()) {
            Summon(*card, worldPoint, enemyCastle.Get(), std::nullopt).BindTo(OwnerLifetime()).Forget();
            return;
        }
    }
}

// Plays one card. While isSummoning is set further calls return at once, so a second tap during
// the wait is dropped, not queued.
engine::Task<> BattleScene::Summon(BattleCard& battleCard, engine::Vector3 position,
                                   CastleCoreAnimation* castle, std::optional<int> summonUnitCount) {
    BattleData* data = context_ != nullptr ? context_->Data() : nullptr;
    if (isSummoning || data == nullptr) {
        co_return;
    }
    // An empty card is priced one point above the maximum instead of dereferencing its null
    // monster.
    const int cost = battleCard.Monster() != nullptr ? battleCard.Monster()->Cost()
                                                     : GameSettings::MaxBattleSummonnPoint + 1;
    // This comes before TakeOutMonster, so a refused summon leaves the monster on its card.
    if (!data->IsUseSummonPoint(static_cast<float>(cost))) {
        ShowNoCostMessage();
        co_return;
    }
    std::shared_ptr<Monster> monster = battleCard.TakeOutMonster();
    if (monster == nullptr) {
        co_return;
    }
    isSummoning = true;
    monster->UseCard();
    co_await Summon(monster, position, castle, summonUnitCount);
    // The hand is refilled before the flag clears, so the next tap already meets the new card.
    ShowCard(monster);
    isSummoning = false;
}

void BattleScene::ShowNoCostMessage() {
    if (!noCostText) {
        return;
    }
    noCostText->SetActive(true);
    // Each message starts from the stored position, not the current one, so repeated messages do
    // not climb up the screen.
    const engine::Vector3 from = noCostTextStartPosition;
    // The fade and the rise run side by side for the same NoCostTime; the second routine hides the
    // text when the rise ends.
    StartRoutine(UI::AlphaAnimation(noCostText, 0, 1, NoCostTime));
    StartRoutine([](engine::Ref<engine::GameObject> text, engine::Vector3 start) -> engine::Routine {
        co_await UI::LocalMoveAnimation(text, start, {start.x, start.y + NoCostRise, start.z}, NoCostTime);
        // The text may have been destroyed during the wait, so the reference is tested again.
        if (text) {
            text->SetActive(false);
        }
    }(noCostText, from));
}

engine::Task<> BattleScene::Summon(std::shared_ptr<Monster> monster, engine::Vector3 position,
                                   CastleCoreAnimation* castle, std::optional<int> summonUnitCount) {
    PlayerStatus::PlaySEToSummon();
    ShowMonster(std::move(monster), position, castle, summonUnitCount).BindTo(OwnerLifetime()).Forget();
    co_await StartRoutine(battle::WaitFor(SummonTime));
}

engine::Task<> BattleScene::ShowMonster(std::shared_ptr<Monster> monster, engine::Vector3 position,
                                        CastleCoreAnimation* castle, std::optional<int> summonUnitCount) {
    if (context_ == nullptr || context_->Data() == nullptr || monster == nullptr ||
        monster->Master() == nullptr) {
        co_return;
    }
    const std::string unitTemplate = co_await monster->Master()->GetBattleData();
    // Loading the template suspends, so the context and monsterArea are checked again after it.
    if (unitTemplate.empty() || context_ == nullptr || context_->Data() == nullptr || !monsterArea) {
        co_return;
    }
    int count = summonUnitCount.value_or(monster->UnitCount());
    // An explicit count wins over the monster's own UnitCount, and zero or less still places one
    // unit.
    count = std::max(count, 1);
    const engine::Ref<CastleCoreAnimation> goal(castle);
    for (int index = 0; index < count; ++index) {
        MonsterCoreAnimation* unit =
            battle::BattleObjectBuilder::MakeUnit(*monsterArea, unitTemplate, position);
        // A failed build ends the whole loop; units already placed stay.
        if (unit == nullptr) {
            co_return;
        }
        const auto* sprite = unit->GetGameObject().GetComponent<engine::drawing::SpriteRenderer>();
        // A unit without a sprite renderer passes a zero size to the formation.
        const engine::Vector2 size = sprite != nullptr ? sprite->Size() : engine::Vector2{};
        const engine::Vector2 offset = battle::FormationOffset(count, index, size, engine::GetRandom());
        engine::Vector3& local = unit->GetGameObject().GetTransform().localPosition;
        local.x += offset.x;
        local.y += offset.y;
        // Not awaited, so all units of a group fade in together.
        ShowMonsterAnimation(engine::Ref<MonsterCoreAnimation>(unit), monster, goal)
            .BindTo(OwnerLifetime())
            .Forget();
    }
}

engine::Task<> BattleScene::ShowMonsterAnimation(engine::Ref<MonsterCoreAnimation> unit,
                                                 std::shared_ptr<Monster> monster,
                                                 engine::Ref<CastleCoreAnimation> castle) {
    engine::GameObject* effect = nullptr;
    if (!summonAnimation.empty() && monsterArea) {
        effect = engine::templates::InstantiateAddress(GetGameObject().GetWorld(), summonAnimation,
                                                       monsterArea.Get());
        if (effect != nullptr) {
            battle::PlaceAt(*effect, unit->GetGameObject().WorldPosition());
        }
    }
    const engine::Ref<engine::GameObject> effectRef(effect);
    co_await StartRoutine(
        UI::AlphaAnimation(engine::Ref<engine::GameObject>(&unit->GetGameObject()), 0, 1, SummonTime));
    // Init waits for the fade to finish, and the unit or the battle data may be gone by then.
    if (unit && context_ != nullptr && context_->Data() != nullptr) {
        unit->Init(context_, std::move(monster), weaponArea.Get(), damageColorSprite, deathAnimation,
                   castle.Get(), context_->Units())
            .BindTo(unit->OwnerLifetime())
            .Forget();
    }
    // The effect is removed even when the unit did not last through the fade.
    if (effectRef) {
        effectRef->GetWorld().Destroy(*effectRef);
    }
}

// Summons on behalf of a unit: a living one uses its SummonMonster, a dead one its
// DeathSummonMonster. The newcomer gets the caller's level, appears where the caller stands and
// takes over its goal.
void BattleScene::OnSummonRequest(MonsterCoreAnimation& unit) {
    BattleData* data = context_ != nullptr ? context_->Data() : nullptr;
    const auto& caller = unit.Monster();
    if (data == nullptr || caller == nullptr) {
        return;
    }
    // Read once, so the master and the count below come from the same case.
    const bool alive = unit.IsAlive();
    const std::shared_ptr<MonsterMaster> master =
        alive ? caller->SummonMonster() : caller->DeathSummonMonster();
    if (master == nullptr) {
        return;
    }
    auto summoned = Monster::Create(master);
    summoned->SetLevel(caller->Level());
    // Has to precede Summon, which moves summoned away and leaves it null.
    data->AddSummonMonsters(summoned);
    const int count = alive ? caller->SummonMonsterCount() : caller->DeathSummonMonsterCount();
    Summon(std::move(summoned), unit.GetGameObject().WorldPosition(), unit.goalObject.Get(), count)
        .BindTo(OwnerLifetime())
        .Forget();
}
