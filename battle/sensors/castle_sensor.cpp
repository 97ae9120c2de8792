#include "battle/sensors/castle_sensor.h"

#include "battle/context/battle_context.h"
#include "battle/units/castle_core_animation.h"
#include "battle/units/monster_core_animation.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"

#include <algorithm>

namespace {

MonsterCoreAnimation* UnitOf(const engine::physics::TriggerContact& contact) {
    if (contact.otherTag != battle::BattleContext::MonsterTag || !contact.other) {
        return nullptr;
    }
    return contact.other->GetComponent<MonsterCoreAnimation>();
}

} // namespace

void CastleSensor::Set(CastleCoreAnimation& castle, float attackRange) {
    belongsCastle = castle;
    if (auto* circle = Circle()) {
        circle->radius = attackRange;
    }
}

engine::physics::CircleCollider* CastleSensor::Circle() const {
    return GetGameObject().GetComponent<engine::physics::CircleCollider>();
}

bool CastleSensor::IsAlly(const MonsterCoreAnimation* unit) const {
    return !belongsCastle || unit == nullptr || unit->goalObject.Get() != belongsCastle.Get();
}

bool CastleSensor::IsIntersects(const MonsterCoreAnimation& unit) const {
    const auto* circle = Circle();
    const auto* body = unit.Body();
    return circle != nullptr && body != nullptr && circle->WorldBounds().Overlaps(body->WorldBounds());
}

bool CastleSensor::Listed(const MonsterCoreAnimation* unit) const {
    return std::any_of(
        targetObjectCoreAnimations.begin(), targetObjectCoreAnimations.end(),
        [unit](const engine::Ref<MonsterCoreAnimation>& listed) { return listed.Get() == unit; });
}

void CastleSensor::AddTargetIfCan(MonsterCoreAnimation& unit) {
    if (!IsAlly(&unit) && IsIntersects(unit)) {
        targetObjectCoreAnimations.emplace_back(unit);
    }
}

void CastleSensor::OnTriggerEnter(const engine::physics::TriggerContact& contact) {
    if (!belongsCastle || !belongsCastle->IsAlive()) {
        return;
    }
    MonsterCoreAnimation* unit = UnitOf(contact);
    if (unit != nullptr && !Listed(unit) && !IsAlly(unit)) {
        targetObjectCoreAnimations.emplace_back(unit);
    }
}

void CastleSensor::OnTriggerExit(const engine::physics::TriggerContact& contact) {
    MonsterCoreAnimation* unit = UnitOf(contact);
    if (unit != nullptr && !IsAlly(unit)) {
        std::erase_if(targetObjectCoreAnimations, [unit](const engine::Ref<MonsterCoreAnimation>& listed) {
            return listed.Get() == unit;
        });
    }
}

MonsterCoreAnimation* CastleSensor::GetNearMonster() {
    if (!belongsCastle || !belongsCastle->IsAlive() || targetObjectCoreAnimations.empty()) {
        return nullptr;
    }
    const auto usable = [](const MonsterCoreAnimation* unit) {
        return unit != nullptr && !unit->GetGameObject().Destroying() && unit->IsAlive();
    };
    if (MonsterCoreAnimation* kept = target.Get(); usable(kept) && Listed(kept) && IsIntersects(*kept)) {
        return kept;
    }
    const engine::Vector2 from = belongsCastle->Position2D();
    MonsterCoreAnimation* best = nullptr;
    float bestDistance = 0;
    std::erase_if(targetObjectCoreAnimations, [&](const engine::Ref<MonsterCoreAnimation>& listed) {
        MonsterCoreAnimation* unit = listed.Get();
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
    target = best;
    return best;
}
