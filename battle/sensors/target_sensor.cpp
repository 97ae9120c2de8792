/*
 * Tracks which enemies touch a unit's circle and reports one of them to the unit through a
 * callback. Trigger contacts and the bulk listing fill the list after the checks in Refuses;
 * GetNearMonster prunes it while searching. An entry leads to a delayed Fire, an exit to an
 * immediate one, and Fire hands over the result, null included. AttackSensor shares the list and
 * the triggers but holds on to its target until that stops being valid.
 */
#include "battle/sensors/target_sensor.h"

#include "battle/context/battle_context.h"
#include "battle/context/object_core_animation.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/world.h"
#include "state/models/monster.h"

#include <algorithm>

namespace {

bool IsBattleTag(const std::string& tag) {
    return tag == battle::BattleContext::MonsterTag || tag == battle::BattleContext::CastleTag;
}

ObjectCoreAnimation* HitObjectOf(const engine::physics::TriggerContact& contact) {
    return contact.other ? contact.other->GetComponent<ObjectCoreAnimation>() : nullptr;
}

float DistanceSquared(engine::Vector2 a, engine::Vector2 b) {
    const engine::Vector2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

} // namespace

// The owner is stored before Init runs because AttackSensor::Init reads the radius from it. An
// owner without a fighting monster keeps the radius its circle already has.
void TargetSensor::Set(ObjectCoreAnimation& owner, std::function<void(ObjectCoreAnimation*)> report) {
    belongsMonster = owner;
    callback = std::move(report);
    if (const Monster* monster = owner.FightingMonster()) {
        Init(*monster);
    }
}

void TargetSensor::Init(const Monster& monster) {
    if (auto* circle = Circle()) {
        circle->radius = static_cast<float>(monster.SearchRange());
    }
}

engine::physics::CircleCollider* TargetSensor::Circle() const {
    return GetGameObject().GetComponent<engine::physics::CircleCollider>();
}

bool TargetSensor::IsIntersects(const ObjectCoreAnimation& object) const {
    return IsIntersects(object, CircleBounds());
}

std::optional<engine::physics::Bounds> TargetSensor::CircleBounds() const {
    const auto* circle = Circle();
    return circle != nullptr ? std::optional(circle->WorldBounds()) : std::nullopt;
}

// A missing circle or body counts as not touching, so an object without a body is never listed
// from a walk and is pruned by the next search.
bool TargetSensor::IsIntersects(const ObjectCoreAnimation& object,
                                const std::optional<engine::physics::Bounds>& circle) {
    const auto* body = object.Body();
    return circle && body != nullptr && circle->Overlaps(body->WorldBounds());
}

// Without an owner everything is an ally, which makes the callers turn it away.
bool TargetSensor::IsAlly(const ObjectCoreAnimation* object) const {
    return !belongsMonster || battle::IsAlly(*belongsMonster, object);
}

bool TargetSensor::IsAttackToTarget(const ObjectCoreAnimation* object) const {
    return IsAttackToTarget(belongsMonster.Get(), object);
}

bool TargetSensor::IsAttackToTarget(const ObjectCoreAnimation* attacker, const ObjectCoreAnimation* object) {
    if (object == nullptr) {
        return false;
    }
    // Castles are settled before the monsters are looked up, since a castle is a valid target
    // whatever the attacker's own target kind is.
    if (object->AsCastle() != nullptr) {
        return true;
    }
    const Monster* attacking = attacker != nullptr ? attacker->FightingMonster() : nullptr;
    const Monster* target = object->AsUnit() != nullptr ? object->FightingMonster() : nullptr;
    if (attacking == nullptr || target == nullptr) {
        return false;
    }
    switch (attacking->AttackTarget()) {
    case Monster::Target::Fly:
        return target->IsFly();
    case Monster::Target::Ground:
        return !target->IsFly();
    case Monster::Target::Both:
    // A building attacker passes here even against units; Refuses is where units are turned away
    // for it.
    case Monster::Target::Building:
        return true;
    }
    return false;
}

// The owner must be set, as it is read without a test; the callers check that first. The order of
// the last line matters too: IsAttackToTarget is false for null, so object is not read when there
// is none.
bool TargetSensor::Refuses(const ObjectCoreAnimation* object) const {
    const Monster* monster = belongsMonster->FightingMonster();
    const bool buildingOnly = monster != nullptr && monster->AttackTarget() == Monster::Target::Building;
    return IsAlly(object) || !IsAttackToTarget(object) || (buildingOnly && object->AsCastle() == nullptr);
}

bool TargetSensor::OwnerActive() const {
    // BattleRuns comes first because it is false without an owner, which guards the read of
    // belongsMonster after it.
    return BattleRuns() && belongsMonster->IsAlive() && callback != nullptr;
}

bool TargetSensor::BattleRuns() const {
    // Once the battle ends its monsters let go of their masters: the sensors have nothing to ask.
    const auto context = belongsMonster ? belongsMonster->Battle() : nullptr;
    return context != nullptr && !context->IsBattleEnd();
}

void TargetSensor::AddTargetsIfCan(const std::vector<ObjectCoreAnimation*>& candidates) {
    if (!belongsMonster) {
        return;
    }
    // Taken once for the walk, so the circle's component is not looked up again for each
    // candidate.
    const auto circle = CircleBounds();
    for (ObjectCoreAnimation* candidate : candidates) {
        if (candidate != nullptr && IsIntersects(*candidate, circle)) {
            ListIfAttackable(*candidate);
        }
    }
}

// Adds without looking for an earlier entry. A repeat does not change which object is nearest, and
// an exit erases all entries for the object.
void TargetSensor::ListIfAttackable(ObjectCoreAnimation& touching) {
    if (belongsMonster && !Refuses(&touching)) {
        targetObjectCoreAnimations.emplace_back(&touching);
    }
}

bool TargetSensor::Listed(const ObjectCoreAnimation* object) const {
    return std::any_of(
        targetObjectCoreAnimations.begin(), targetObjectCoreAnimations.end(),
        [object](const engine::Ref<ObjectCoreAnimation>& listed) { return listed.Get() == object; });
}

// A refused battle object ends the call without a report. Contacts with other tags skip the
// listing but still reserve one.
void TargetSensor::OnTriggerEnter(const engine::physics::TriggerContact& contact) {
    if (!OwnerActive()) {
        return;
    }
    if (IsBattleTag(contact.otherTag)) {
        ObjectCoreAnimation* object = HitObjectOf(contact);
        if (object == nullptr || Refuses(object)) {
            return;
        }
        if (object != belongsMonster.Get() && !Listed(object)) {
            targetObjectCoreAnimations.emplace_back(object);
        }
    }
    ReserveFire();
}

// Asks only that the battle runs, not that the owner lives, so the list stays current for a dead
// owner too. Reporting needs a living one.
void TargetSensor::OnTriggerExit(const engine::physics::TriggerContact& contact) {
    if (!BattleRuns()) {
        return;
    }
    if (IsBattleTag(contact.otherTag)) {
        ObjectCoreAnimation* object = HitObjectOf(contact);
        if (!belongsMonster || IsAlly(object)) {
            return;
        }
        std::erase_if(targetObjectCoreAnimations, [object](const engine::Ref<ObjectCoreAnimation>& listed) {
            return listed.Get() == object;
        });
    }
    if (OwnerActive()) {
        Fire();
    }
}

// Gathers entries into one report: if objects enter at frames 100, 105 and 110, the first reserves
// a report for 20 frames later and the other two find the flag set. That single report sees all
// three, because the search is made when it fires.
void TargetSensor::ReserveFire() {
    if (isReserveFire) {
        return;
    }
    const auto context = belongsMonster ? belongsMonster->Battle() : nullptr;
    if (context == nullptr) {
        return;
    }
    isReserveFire = true;
    // The callback captures this, so it is scheduled under the owner's lifetime. The flag falls
    // after Fire, so a reservation asked for from inside the report is ignored.
    context->AfterFrames(OwnerLifetime(), ReportDelayFrames, [this] {
        Fire();
        isReserveFire = false;
    });
}

void TargetSensor::Fire() {
    if (callback && BattleRuns()) {
        callback(GetNearMonster());
    }
}

bool TargetSensor::IsStillValid(const ObjectCoreAnimation* object,
                                const std::optional<engine::physics::Bounds>& circle) {
    return object != nullptr && !object->GetGameObject().Destroying() && object->IsAlive() &&
           IsIntersects(*object, circle);
}

ObjectCoreAnimation* TargetSensor::GetNearMonster() {
    if (targetObjectCoreAnimations.empty() || !belongsMonster) {
        return nullptr;
    }
    const engine::Vector2 from = belongsMonster->Position2D();
    const auto circle = CircleBounds();
    ObjectCoreAnimation* best = nullptr;
    float bestDistance = 0;
    // Entries that are gone, dead or outside the circle are erased in the same pass that finds the
    // nearest. An object can become best only after passing that test, so the result is always
    // still listed.
    std::erase_if(targetObjectCoreAnimations, [&](const engine::Ref<ObjectCoreAnimation>& listed) {
        ObjectCoreAnimation* object = listed.Get();
        if (!IsStillValid(object, circle)) {
            return true;
        }
        const float distance = DistanceSquared(from, object->Position2D());
        if (best == nullptr || distance < bestDistance) {
            best = object;
            bestDistance = distance;
        }
        return false;
    });
    return best;
}

// The monster passed in is not used: reach is worked out from the owner, which is why Set stores
// the owner first.
void AttackSensor::Init(const Monster& /*monster*/) {
    if (auto* circle = Circle(); circle != nullptr && belongsMonster) {
        circle->radius = battle::AttackReach(*belongsMonster);
    }
}

ObjectCoreAnimation* AttackSensor::GetNearMonster() {
    // IsStillValid also rejects an empty target, which Listed alone could match against an entry
    // whose object is gone.
    if (ObjectCoreAnimation* kept = target.Get(); Listed(kept) && IsStillValid(kept, CircleBounds())) {
        return kept;
    }
    return TargetSensor::GetNearMonster();
}

// Settles target before reporting, and stores null when nothing valid is left. GetNearMonster does
// not store its result, so a direct call leaves target as it was. A kept target is reported again
// at each Fire.
void AttackSensor::Fire() {
    if (!BattleRuns()) {
        return;
    }
    if (ObjectCoreAnimation* kept = target.Get(); !(Listed(kept) && IsStillValid(kept, CircleBounds()))) {
        target = GetNearMonster();
    }
    if (callback) {
        callback(target.Get());
    }
}
