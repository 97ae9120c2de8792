#pragma once

#include "engine/behaviour.h"
#include "engine/physics/trigger_listener.h"
#include "engine/ref.h"

#include <vector>

class CastleCoreAnimation;
class MonsterCoreAnimation;

namespace engine::physics {
class CircleCollider;
}

// A castle's circle: lists the units marching on the castle that were seen in it; the castle
// asks for the nearest whenever it is ready to fire.
class CastleSensor final : public engine::Behaviour, public engine::physics::TriggerListener {
public:
    engine::Ref<CastleCoreAnimation> belongsCastle;
    std::vector<engine::Ref<MonsterCoreAnimation>> targetObjectCoreAnimations;
    engine::Ref<MonsterCoreAnimation> target;

    void Set(CastleCoreAnimation& castle, float attackRange);
    void AddTargetIfCan(MonsterCoreAnimation& unit);
    bool IsIntersects(const MonsterCoreAnimation& unit) const;
    // Only units marching on the owner are enemies.
    bool IsAlly(const MonsterCoreAnimation* unit) const;
    MonsterCoreAnimation* GetNearMonster();

    void OnTriggerEnter(const engine::physics::TriggerContact& contact) override;
    void OnTriggerExit(const engine::physics::TriggerContact& contact) override;

    engine::physics::CircleCollider* Circle() const;

private:
    bool Listed(const MonsterCoreAnimation* unit) const;
};
