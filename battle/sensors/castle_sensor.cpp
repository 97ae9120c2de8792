/*
 * Keeps a castle's list of attackers and picks the one to shoot at. The list grows through
 * AddTargetIfCan and through units entering the trigger; it shrinks when they leave and when
 * GetNearMonster drops the dead during its search. Set must name the owner first: without one
 * IsAlly answers true for anything, so nothing is listed or removed.
 */
#include "battle/sensors/castle_sensor.h"

#include "battle/context/battle_context.h"
#include "battle/context/object_core_animation.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"

#include <algorithm>

namespace {

// Null covers a different tag, an object that is gone and a component that is not a unit, so the
// trigger handlers need a single test.
ObjectCoreAnimation* UnitOf(const engine::physics::TriggerContact& contact) {
    if (contact.otherTag != battle::BattleContext::MonsterTag || !contact.other) {
        return nullptr;
    }
    ObjectCoreAnimation* object = contact.other->GetComponent<ObjectCoreAnimation>();
    return object != nullptr && object->AsUnit() != nullptr ? object : nullptr;
}

} // namespace

void CastleSensor::Set(ObjectCoreAnimation& castle, float attackRange) {
    belongsCastle = castle;
    if (auto* circle = Circle()) {
        circle->radius = attackRange;
    }
}

engine::physics::CircleCollider* CastleSensor::Circle() const {
    return GetGameObject().GetComponent<engine::physics::CircleCollider>();
}

bool CastleSensor::IsAlly(const ObjectCoreAnimation* unit) const {
    return !belongsCastle || unit == nullptr || unit->GoalCastle() != belongsCastle.Get();
}

bool CastleSensor::IsIntersects(const ObjectCoreAnimation& unit) const {
    const auto* circle = Circle();
    const auto* body = unit.Body();
    return circle != nullptr && body != nullptr && circle->WorldBounds().Overlaps(body->WorldBounds());
}

bool CastleSensor::Listed(const ObjectCoreAnimation* unit) const {
    return std::any_of(
        targetObjectCoreAnimations.begin(), targetObjectCoreAnimations.end(),
        [unit](const engine::Ref<ObjectCoreAnimation>& listed) { return listed.Get() == unit; });
}

void CastleSensor::AddTargetIfCan(ObjectCoreAnimation& unit) {
    if (!IsAlly(&unit) && IsIntersects(unit)) {
        targetObjectCoreAnimations.emplace_back(unit);
    }
}

void CastleSensor::OnTriggerEnter(const engine::physics::TriggerContact& contact) {
    if (!belongsCastle || !belongsCastle->IsAlive()) {
        return;
    }
    ObjectCoreAnimation* unit = UnitOf(contact);
    if (unit != nullptr && !Listed(unit) && !IsAlly(unit)) {
        targetObjectCoreAnimations.emplace_back(unit);
    }
}

void CastleSensor::OnTriggerExit(const engine::physics::TriggerContact& contact) {
    ObjectCoreAnimation* unit = UnitOf(contact);
    if (unit != nullptr && !IsAlly(unit)) {
        // Removes each entry for the unit, so one listed twice is fully gone. This runs for a
        // fallen castle as well, unlike the entry side.
        std::erase_if(targetObjectCoreAnimations, [unit](const engine::Ref<ObjectCoreAnimation>& listed) {
            return listed.Get() == unit;
        });
    }
}

ObjectCoreAnimation* CastleSensor::GetNearMonster() {
    if (!belongsCastle || !belongsCastle->IsAlive() || targetObjectCoreAnimations.empty()) {
        return nullptr;
    }
    const auto usable = [](const ObjectCoreAnimation* unit) {
        return unit != nullptr && !unit->GetGameObject().Destroying() && unit->IsAlive();
    };
    // The last choice stands while it is listed, alive and in the circle, even if another unit has
    // come nearer.
    if (ObjectCoreAnimation* kept = target.Get(); usable(kept) && Listed(kept) && IsIntersects(*kept)) {
        return kept;
    }
    const engine::Vector2 from = belongsCastle->Position2D();
    ObjectCoreAnimation* best = nullptr;
    float bestDistance = 0;
    // One pass prunes and searches. Squared distances keep the order without a square root:
    // offsets (3, 4) and (0, 6) give 25 and 36, so the first wins. On a tie the earlier entry
    // stays.
    std::erase_if(targetObjectCoreAnimations, [&](const engine::Ref<ObjectCoreAnimation>& listed) {
        ObjectCoreAnimation* unit = listed.Get();
        if (!usable(unit)) {
            return true;
        }
        const engine::Vector2 d = unit->Position2D() - from;
        const float distance = d.x * d.x + d.y * d.y;
        if (best == nullptr || distance < bestDistance) {
            best = unit;
            bestDistance = distance;
        }
        return false;
    });
    // Null is stored too when no usable unit remains, which clears the old choice.
    target = best;
    return best;
}
