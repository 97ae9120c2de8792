#pragma once

#include "battle/context/object_core_animation.h"
#include "engine/ref.h"
#include "engine/task.h"

#include <memory>
#include <string>

class CastleSensor;
class Weapon;
class WeaponCoreAnimation;

// One of the two castles: hit points and shot damage by its level, a shot every 0.8 s at the
// nearest unit marching on it within 8.5 units, two flashes when hit and one fall when destroyed.
class CastleCoreAnimation final : public ObjectCoreAnimation {
public:
    // Radius of the sensor circle; twice it is how far a shot may fly from the castle.
    static constexpr float AttackRange = 8.5f;
    // Seconds between shots.
    static constexpr float AttackTiming = 0.8f;
    // Flight time of a shot, tenths of a second.
    static constexpr float AttackSpeed = 5.0f;

    engine::Ref<CastleSensor> castleSensor;
    bool isDamageAnimaiton = false;
    std::string damageColorSprite;
    // The fall effect's template address.
    std::string deathAnimation;
    float elapsedAttackTime = 0;
    engine::Ref<WeaponCoreAnimation> weaponAnimator;
    int level = 1;
    int attackPoint = 0;
    std::shared_ptr<Weapon> weapon;

    // The level may come from another player: the castle formulas clamp it.
    void Init(std::weak_ptr<battle::BattleContext> battle, std::string damageColor, std::string deathEffect,
              int castleLevel);
    void Damaged(int value) override;
    // The fire step, once per battle frame.
    void BattleStep(float deltaSeconds) override;
    const CastleCoreAnimation* AsCastle() const override { return this; }

    // The fall has begun; it runs once.
    bool Falling() const { return falling_; }

protected:
    void OnDestroy() override;

private:
    engine::Task<> CreateWeapon();
    engine::Routine DamageSequence();
    engine::Routine Fall();

    bool falling_ = false;
};
