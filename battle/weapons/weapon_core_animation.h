#pragma once

#include "battle/context/battle_behaviour.h"
#include "engine/physics/trigger_listener.h"
#include "engine/ref.h"
#include "engine/task.h"
#include "engine/vector.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class ObjectCoreAnimation;
class Weapon;

namespace engine {
class GameObject;
namespace anim {
class SpriteAnimator;
}
} // namespace engine

// The weapon object of one unit or castle, kept inactive between attacks and re-used for each:
// by its attack type it flies a projectile, throws a bomb, shoots a ray or plays a melee or area
// attack, and deals the damage. Its statics make the death bomb and the death rupture.
class WeaponCoreAnimation final : public battle::BattleBehaviour, public engine::physics::TriggerListener {
public:
    // What a castle's shot does: its damage, its flight time and how far from the castle it may go.
    struct CastleShot {
        int damage = 0;
        float flightSeconds = 0;
        float maxDistance = 0;
    };

    // The unit that attacks with it.
    engine::Ref<ObjectCoreAnimation> belongsMonster;
    // The castle that fires it.
    engine::Ref<ObjectCoreAnimation> castleCoreAnimation;
    std::shared_ptr<::Weapon> weapon;
    engine::Ref<ObjectCoreAnimation> target;
    std::vector<engine::Ref<ObjectCoreAnimation>> inRangeTargets;
    bool damagedTiming = true;
    bool doubleDamage = false;
    engine::Ref<WeaponCoreAnimation> subWeaponAnimation;
    engine::Vector3 startAttackPosition{1, 1, 1};
    float attackDistance = 0;
    float lifeTime = 0;

    // The weapon master's template instance under the parent, inactive once loaded; null (logged)
    // without a master, a template or a weapon behaviour in it.
    static WeaponCoreAnimation* Make(engine::GameObject& parent, const ::Weapon& weapon);

    // A unit's weapon; the death effects load with no owner and no weapon.
    void Load(ObjectCoreAnimation* owner, std::shared_ptr<::Weapon> model, WeaponCoreAnimation* subWeapon,
              std::weak_ptr<battle::BattleContext> battle);
    void Load(ObjectCoreAnimation& castle, const CastleShot& shot, std::shared_ptr<::Weapon> model,
              std::weak_ptr<battle::BattleContext> battle);

    void Play(ObjectCoreAnimation* attackTarget, std::optional<engine::Vector3> startPoint);
    void EndAttack();
    void EndAction();
    void DestroyWeapon();
    void CauseDamage();
    void LateCauseDamage();
    void OnEnterTarget(ObjectCoreAnimation& object);
    // The flight step, once per battle frame while the object is active.
    void BattleStep(float deltaSeconds) override;

    // The objects the weapon's trigger area overlaps (by bounds), into the caller's list.
    static void GetRangeTargets(const WeaponCoreAnimation& area, std::vector<ObjectCoreAnimation*>& targets);
    // Two units out from the owner toward the target, and that direction; (0, 0) when the
    // target stands on the owner.
    std::pair<engine::Vector3, engine::Vector2>
    GetWeaponPosition(const ObjectCoreAnimation& attackTarget) const;
    float GetAngle(engine::Vector2 direction) const;

    static engine::Task<> CreateDeathBomb(ObjectCoreAnimation& unit, engine::GameObject* weaponArea);
    static engine::Task<> CreateDeathRupture(ObjectCoreAnimation& unit, engine::GameObject* weaponArea);
    // After waitTime seconds: the object goes and the weapon's master is let go of.
    static engine::Task<> Destory(WeaponCoreAnimation& weaponCoreAnimation, std::shared_ptr<::Weapon> model,
                                  float waitTime);

    void OnTriggerEnter(const engine::physics::TriggerContact& contact) override;
    void OnTriggerExit(const engine::physics::TriggerContact& /*contact*/) override {}

protected:
    void OnDestroy() override;

private:
    bool IsLongWeapon() const;
    void Fly(engine::Vector3 from, engine::Vector3 to, float seconds);
    void Hit(ObjectCoreAnimation& object, int damage) const;
    void Register(std::weak_ptr<battle::BattleContext> battle);
    ObjectCoreAnimation* Owner() const;

    engine::anim::SpriteAnimator* animator_ = nullptr;
    CastleShot castleShot_;
};
