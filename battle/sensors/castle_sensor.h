#pragma once

#include "engine/behaviour.h"
#include "engine/physics/trigger_listener.h"
#include "engine/ref.h"

#include <vector>

class ObjectCoreAnimation;

namespace engine::physics {
class CircleCollider;
}

// A castle's circle: lists the units marching on the castle that were seen in it; the castle
// asks for the nearest whenever it is ready to fire.
class CastleSensor final : public engine::Behaviour, public engine::physics::TriggerListener {
public:
    engine::Ref<ObjectCoreAnimation> belongsCastle;
    // Units only.
    std::vector<engine::Ref<ObjectCoreAnimation>> targetObjectCoreAnimations;
    engine::Ref<ObjectCoreAnimation> target;

    void Set(ObjectCoreAnimation& castle, float attackRange);
    void AddTargetIfCan(ObjectCoreAnimation& unit);
    bool IsIntersects(const ObjectCoreAnimation& unit) const;
    // Only units marching on the owner are enemies.
    bool IsAlly(const ObjectCoreAnimation* unit) const;
    ObjectCoreAnimation* GetNearMonster();

    void OnTriggerEnter(const engine::physics::TriggerContact& contact) override;
    void OnTriggerExit(const engine::physics::TriggerContact& contact) override;

    engine::physics::CircleCollider* Circle() const;

private:
    bool Listed(const ObjectCoreAnimation* unit) const;
};
