#pragma once

#include "engine/behaviour.h"
#include "engine/physics/bounds.h"
#include "engine/physics/trigger_listener.h"
#include "engine/ref.h"
#include "engine/timer_scheduler.h"

#include <functional>
#include <optional>
#include <vector>

class Monster;
class ObjectCoreAnimation;

namespace engine::physics {
class CircleCollider;
} // namespace engine::physics

// A unit's search circle: lists the enemies it may attack that touch the circle and reports the
// nearest to its unit, 20 frames after something entered and at once after something left.
class TargetSensor : public engine::Behaviour, public engine::physics::TriggerListener {
public:
    static constexpr int ReportDelayFrames = 20;

    // The unit it searches for.
    engine::Ref<ObjectCoreAnimation> belongsMonster;
    std::function<void(ObjectCoreAnimation*)> callback;
    std::vector<engine::Ref<ObjectCoreAnimation>> targetObjectCoreAnimations;
    bool isReserveFire = false;

    void Set(ObjectCoreAnimation& owner, std::function<void(ObjectCoreAnimation*)> report);
    // Radius = the monster's search range (whole units).
    virtual void Init(const Monster& monster);
    virtual ObjectCoreAnimation* GetNearMonster();
    virtual void Fire();
    void ReserveFire();

    // Bulk listing at a unit's set-up: the enemies it may attack that touch the circle.
    void AddTargetsIfCan(const std::vector<ObjectCoreAnimation*>& candidates);
    // Lists an object the caller found touching the circle, unless the sensor has no owner or the
    // side, attack and building-attacker rules refuse it.
    void ListIfAttackable(ObjectCoreAnimation& touching);
    // The circle's bounds overlap those of the object's body circle.
    bool IsIntersects(const ObjectCoreAnimation& object) const;
    // The same against the circle's bounds taken once (none without a circle), for a walk over
    // many objects.
    std::optional<engine::physics::Bounds> CircleBounds() const;
    static bool IsIntersects(const ObjectCoreAnimation& object,
                             const std::optional<engine::physics::Bounds>& circle);
    bool IsAlly(const ObjectCoreAnimation* object) const;
    // By the owner's attack target: castles always, units by whether they fly.
    bool IsAttackToTarget(const ObjectCoreAnimation* object) const;
    // The same rule for any attacking unit.
    static bool IsAttackToTarget(const ObjectCoreAnimation* attacker, const ObjectCoreAnimation* object);

    void OnTriggerEnter(const engine::physics::TriggerContact& contact) override;
    void OnTriggerExit(const engine::physics::TriggerContact& contact) override;

    engine::physics::CircleCollider* Circle() const;

protected:
    // Alive, its object there and touching the circle.
    static bool IsStillValid(const ObjectCoreAnimation* object,
                             const std::optional<engine::physics::Bounds>& circle);
    bool Listed(const ObjectCoreAnimation* object) const;
    // Refused by the side, attackability and building-attacker rules.
    bool Refuses(const ObjectCoreAnimation* object) const;
    bool OwnerActive() const;
    bool BattleRuns() const;
};

// A unit's reach circle: keeps reporting the enemy it chose while that stays valid.
class AttackSensor final : public TargetSensor {
public:
    engine::Ref<ObjectCoreAnimation> target;

    // Radius = the owner's attack reach.
    void Init(const Monster& monster) override;
    ObjectCoreAnimation* GetNearMonster() override;
    void Fire() override;
};
