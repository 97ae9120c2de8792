#pragma once

#include "battle/context/object_core_animation.h"
#include "engine/physics/bounds.h"
#include "engine/ref.h"
#include "engine/task.h"
#include "engine/vector.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AttackSensor;
class CastleCoreAnimation;
class Monster;
class NavMeshAgent2D;
class TargetSensor;
class WeaponCoreAnimation;

namespace engine {
class GameObject;
namespace anim {
class SpriteAnimator;
}
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace engine

// One summoned monster on the field: it marches on its goal castle (which decides its side) or on
// the nearest enemy its search sensor reports, attacks on a fixed cycle while its reach sensor
// reports an enemy, dashes after walking long enough, may summon helpers, flashes when hit and
// dies once, with its death bomb, rupture and summon.
class MonsterCoreAnimation final : public ObjectCoreAnimation {
public:
    enum class Action { None = 0, MoveGoal = 1, MoveTarget = 2, AttackTarget = 3 };

    engine::Ref<engine::ui::Text> levelLavelText;
    engine::Ref<engine::GameObject> statusPanel;
    engine::Ref<engine::ui::Image> levelFlagImage;
    engine::Ref<engine::GameObject> hpBarGameObject;
    engine::Ref<TargetSensor> targetSensor;
    engine::Ref<AttackSensor> attackSensor;
    Action action = Action::None;
    engine::Ref<CastleCoreAnimation> goalObject;
    engine::Ref<ObjectCoreAnimation> targetObject;
    engine::Ref<ObjectCoreAnimation> targetAttackObject;
    float elapsedAttackTime = 0;
    float summonTime = 0;
    engine::Ref<WeaponCoreAnimation> weaponAnimator;
    bool isDamageAnimaiton = false;
    std::string damageColorSprite;
    // The death effect's template address; without one the unit dies without its death actions.
    std::string deathAnimation;
    int attackCount = 0;
    float walkTimer = 0;
    bool isDash = false;
    bool isUseDeathAction = false;

    const std::shared_ptr<::Monster>& Monster() const { return monster_; }

    // The set-up, started without waiting by the summon with every unit on the field (this one
    // included). The unit has its hit points before any sensor or castle hears of it. The list is
    // read before the set-up first waits, while the caller's list still stands, and never after.
    engine::Task<> Init(std::weak_ptr<battle::BattleContext> battle, std::shared_ptr<::Monster> monster,
                        engine::GameObject* weaponArea, std::string damageColor, std::string deathEffect,
                        CastleCoreAnimation* goal,
                        const std::vector<ObjectCoreAnimation*>& allMonsterCoreAnimations);
    // Where its body and its two sensor circles are (none for a part it lacks). Taken once a
    // frame, and again when the unit has moved, for the set-ups of the units joining meanwhile.
    struct FieldBounds {
        std::optional<engine::physics::Bounds> body;
        std::optional<engine::physics::Bounds> search;
        std::optional<engine::physics::Bounds> reach;
    };
    const FieldBounds& BoundsNow() const;
    // The unit's step, once per battle frame.
    void BattleStep(float deltaSeconds) override;

    void Move(engine::Vector2 point, float deltaSeconds);
    bool IsStartDash(float deltaSeconds);
    void StopDash();
    void Facing(engine::Vector2 point);

    // Seconds; 99 without a monster or weapon.
    float AttackTime() const;
    float AttackAndAfterIdleTime() const;
    // Units: the monster's reach plus its body radius.
    float AttackRange() const;

    bool IsAlly(const ObjectCoreAnimation* target) const;
    void OnSencor(ObjectCoreAnimation* found);
    void OnAttackSencor(ObjectCoreAnimation* found);

    void Damaged(int value) override;
    // The death sequence; it runs once.
    engine::Task<> DestroyAnimation();
    void DestroyMonster();
    // Periodic summons are on (the master summons, on a period above 0).
    bool SummonsPeriodically() const { return periodicSummon_; }

    const MonsterCoreAnimation* AsUnit() const override { return this; }
    MonsterCoreAnimation* AsUnit() override { return this; }
    ObjectCoreAnimation* GoalCastle() const override;
    const ::Monster* FightingMonster() const override { return monster_.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine FlashThenSubtract(int value);
    void SubtractAndCheckDeath(int value);
    void ShowHitPoints();
    engine::GameObject* WeaponParent() const;
    // Lists its enemies on the field, then its goal castle, in its sensors, and itself in theirs.
    void ListOnTheField(const std::vector<ObjectCoreAnimation*>& field, CastleCoreAnimation* goal);
    // Moves the object to the layers of the unit's side, once its goal is known.
    void JoinSide(engine::GameObject& object) const;

    std::shared_ptr<::Monster> monster_;
    engine::anim::SpriteAnimator* animator_ = nullptr;
    NavMeshAgent2D* agent_ = nullptr;
    engine::Ref<engine::GameObject> weaponArea_;
    bool periodicSummon_ = false;
    bool dying_ = false;
    bool listed_ = false;
    // BoundsNow's answer, with the frame and the position it was taken at.
    mutable std::optional<FieldBounds> bounds_;
    mutable std::uint64_t boundsFrame_ = 0;
    mutable engine::Vector3 boundsAt_;
};
