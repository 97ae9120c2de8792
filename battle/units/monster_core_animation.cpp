/*
 * Drives a unit from its set-up to its death. Init joins it to its side and the battle, arms both
 * sensors, lists enemies already in reach, and then waits for its weapons. The sensors' reports
 * choose targets and switch the action; BattleStep acts on it once per frame by attacking,
 * following a target or marching on the goal castle. Hits flash the unit and lower its hit points,
 * and the first fatal one starts DestroyAnimation, which plays the death actions before the object
 * goes. Waits can outlive the battle or the unit, so the code checks both again after them.
 */
#include "battle/units/monster_core_animation.h"

#include "battle/context/battle_context.h"
#include "battle/context/battle_layers.h"
#include "battle/context/motion.h"
#include "battle/sensors/castle_sensor.h"
#include "battle/sensors/target_sensor.h"
#include "battle/units/castle_core_animation.h"
#include "battle/units/nav_mesh_agent_2d.h"
#include "battle/weapons/weapon_core_animation.h"
#include "engine/anim/sprite_animator.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "presentation/ui/ui.h"
#include "state/config/game_settings.h"
#include "state/masters/monster_master.h"
#include "state/models/monster.h"
#include "state/models/weapon.h"
#include "state/util/clamp_to_int.h"
#include "state/util/color_extension.h"
#include "state/util/util.h"

namespace {

// Seconds used as the attack time when there is no monster or weapon, so such a unit hardly ever
// comes due for another attack.
constexpr float NoWeaponTime = 99;
// Closer than this the unit keeps its facing, since the direction to a point almost underfoot is
// unsteady.
constexpr float FacingDistance = 0.1f;
constexpr std::string_view EnemyFlagColor = "#0020FF";
// The level reads light on the enemy's dark blue flag.
constexpr std::string_view EnemyLevelColor = "#FFFFFF";

void SetScaleX(engine::GameObject& object, float x) {
    object.GetTransform().localScale.x = x;
}

} // namespace

void MonsterCoreAnimation::Awake() {
    animator_ = GetGameObject().GetComponent<engine::anim::SpriteAnimator>();
    agent_ = GetGameObject().GetComponent<NavMeshAgent2D>();
    if (levelLavelText) {
        levelLavelText->SetText("");
    }
    if (hpBarGameObject) {
        SetScaleX(*hpBarGameObject, 1);
    }
    if (statusPanel) {
        statusPanel->SetActive(false);
    }
}

engine::Task<> MonsterCoreAnimation::Init(std::weak_ptr<battle::BattleContext> battle,
                                          std::shared_ptr<::Monster> monster, engine::GameObject* weaponArea,
                                          std::string damageColor, std::string deathEffect,
                                          CastleCoreAnimation* goal,
                                          const std::vector<ObjectCoreAnimation*>& allMonsterCoreAnimations) {
    const auto context = battle.lock();
    // Nothing has been changed at this point, so a unit that stops here was never added to the
    // battle.
    if (GetGameObject().Destroying() || context == nullptr || monster == nullptr) {
        co_return;
    }
    battle_ = battle;
    monster_ = std::move(monster);
    weaponArea_ = weaponArea;
    damageColorSprite = std::move(damageColor);
    deathAnimation = std::move(deathEffect);
    goalObject = goal;
    // Needs goalObject, which decides the side.
    JoinSide(GetGameObject());
    if (auto* body = GetGameObject().GetComponent<engine::physics::RigidBody>()) {
        body->mass = monster_->Master()->mass;
    }
    // Its hit points come first, so a hit that lands during the set-up meets a living unit and
    // the set-up never raises a dead one.
    hp = monster_->HP(0);
    context->AddUnit(*this);
    // Tells OnDestroy that there is a registration to undo.
    listed_ = true;

    // Set gives each circle its radius, so both sensors must be armed before ListOnTheField
    // measures them.
    if (targetSensor) {
        targetSensor->Set(*this, [this](ObjectCoreAnimation* found) { OnSencor(found); });
    }
    if (attackSensor) {
        attackSensor->Set(*this, [this](ObjectCoreAnimation* found) { OnAttackSencor(found); });
    }
    if (agent_ != nullptr) {
        // Speeds are stored in tenths: a MoveSpeed of 25 becomes 2.5 units per second.
        agent_->speed = static_cast<float>(monster_->MoveSpeed()) / 10.0f;
        agent_->navMesh = context->navMesh;
    }
    ListOnTheField(allMonsterCoreAnimations, goal);
    // The castle's sensor gets the same head start as the units' sensors: a unit set up inside the
    // circle is listed without waiting for a trigger contact.
    if (goal != nullptr && goal->castleSensor) {
        goal->castleSensor->AddTargetIfCan(*this);
    }

    try {
        // The set-up may pause here while the battle goes on. The unit can already be listed, hit
        // and moved; after a failed load it carries on with whatever weapons are there.
        co_await monster_->GetWeapon();
    } catch (const engine::TaskCancelled&) {
        throw;
    } catch (const std::exception& error) {
        Util::ErrorLog(monster_->GetName().value_or("?") +
                       ": its weapon could not be loaded, so it does not attack (" + error.what() + ")");
    }
    // The sub weapon is made first because the main weapon's Load takes it; null stands for none.
    WeaponCoreAnimation* sub = nullptr;
    if (monster_->SubWeapon()) {
        sub = WeaponCoreAnimation::Make(*WeaponParent(), *monster_->SubWeapon());
        if (sub != nullptr) {
            JoinSide(sub->GetGameObject());
            sub->Load(this, monster_->SubWeapon(), nullptr, battle_);
        }
    }
    if (monster_->Weapon()) {
        if (WeaponCoreAnimation* main = WeaponCoreAnimation::Make(*WeaponParent(), *monster_->Weapon())) {
            weaponAnimator = main;
            JoinSide(main->GetGameObject());
            main->Load(this, monster_->Weapon(), sub, battle_);
        }
    }
    if (levelLavelText) {
        levelLavelText->SetText(std::to_string(monster_->Level()));
    }
    // The battle is locked again because it may have ended or gone during the load. A unit
    // marching on the player's castle is an enemy and gets the enemy flag colours.
    const auto running = battle_.lock();
    if (goalObject && running != nullptr && !running->IsBattleEnd() &&
        goalObject->GetGameObject().Name() == battle::BattleContext::PlayerCastleName && levelFlagImage) {
        levelFlagImage->color = ColorExtension::ToHex(EnemyFlagColor);
        if (levelLavelText) {
            levelLavelText->color = ColorExtension::ToHex(EnemyLevelColor);
        }
    }
    // A battle that ended during the weapon's load may have let the masters go already.
    if (monster_->Master() == nullptr) {
        co_return;
    }
    const MonsterMaster& master = *monster_->Master();
    if (master.summonMonster.IsSet()) {
        // The timer starts partway: with an initial time of 7 and a period of 10, the first summon
        // comes after 3 seconds.
        summonTime = static_cast<float>(master.summonInitTime);
        // A period of 0 would meet the test in BattleStep at each step, so the timer runs only for
        // a period above 0.
        periodicSummon_ = master.summonTime > 0;
        if (!periodicSummon_) {
            Util::DebugLog(master.name + ": summonTime " + std::to_string(master.summonTime) +
                           " is not above 0, so it never summons on a timer");
        }
    }
}

// Works in both directions in one walk: the newcomer lists the enemies in its circles, and they
// list the newcomer in theirs. Waiting for trigger contacts would leave units that already overlap
// unaware of each other until then.
void MonsterCoreAnimation::ListOnTheField(const std::vector<ObjectCoreAnimation*>& field,
                                          CastleCoreAnimation* goal) {
    // Its sensors have just been armed: what was taken before is stale.
    bounds_.reset();
    const FieldBounds& own = BoundsNow();
    const auto touches = [](const std::optional<engine::physics::Bounds>& circle,
                            const std::optional<engine::physics::Bounds>& body) {
        return circle && body && circle->Overlaps(*body);
    };
    // Only the enemies on the field can list or be listed: units marching on another castle.
    for (ObjectCoreAnimation* listed : field) {
        MonsterCoreAnimation* unit = listed != nullptr ? listed->AsUnit() : nullptr;
        const ObjectCoreAnimation* unitGoal = unit != nullptr ? unit->GoalCastle() : nullptr;
        // Units without a goal or with the same goal are skipped. That also skips this unit if the
        // field contains it, so the reference in own is not refreshed during the walk.
        if (unitGoal == nullptr || unitGoal == goalObject.Get()) {
            continue;
        }
        const FieldBounds& theirs = unit->BoundsNow();
        if (touches(own.search, theirs.body) && targetSensor) {
            targetSensor->ListIfAttackable(*unit);
        }
        if (touches(own.reach, theirs.body) && attackSensor) {
            attackSensor->ListIfAttackable(*unit);
        }
        // The units already on the field learn of the newcomer at once.
        if (touches(theirs.search, own.body) && unit->targetSensor) {
            unit->targetSensor->ListIfAttackable(*this);
        }
        if (touches(theirs.reach, own.body) && unit->attackSensor) {
            unit->attackSensor->ListIfAttackable(*this);
        }
    }
    // The goal castle is not a unit and was passed over above, so it is offered to both sensors
    // here. AddTargetsIfCan ignores a null goal.
    for (TargetSensor* sensor :
         {static_cast<TargetSensor*>(targetSensor.Get()), static_cast<TargetSensor*>(attackSensor.Get())}) {
        if (sensor != nullptr) {
            sensor->AddTargetsIfCan({goal});
        }
    }
}

// Caches the bounds of the body and both circles for the current frame and local position, so
// several units set up in one frame do not measure the same neighbour again. A changed radius
// alone does not refresh the cache, hence the reset in ListOnTheField. The reference returned
// holds until the bounds are next measured or reset.
const MonsterCoreAnimation::FieldBounds& MonsterCoreAnimation::BoundsNow() const {
    const std::uint64_t frame = GetWorld().FrameCount();
    const engine::Vector3 at = GetGameObject().GetTransform().localPosition;
    if (!bounds_ || boundsFrame_ != frame || !(boundsAt_ == at)) {
        const auto circleOf = [](const TargetSensor* sensor) {
            return sensor != nullptr ? sensor->CircleBounds() : std::nullopt;
        };
        const auto* body = Body();
        bounds_ = FieldBounds{body != nullptr ? std::optional(body->WorldBounds()) : std::nullopt,
                              circleOf(targetSensor.Get()), circleOf(attackSensor.Get())};
        boundsFrame_ = frame;
        boundsAt_ = at;
    }
    return *bounds_;
}

void MonsterCoreAnimation::JoinSide(engine::GameObject& object) const {
    if (goalObject) {
        battle::BattleLayers::Join(object,
                                   battle::BattleLayers::SideMarchingOn(goalObject->GetGameObject().Name()));
    }
}

engine::GameObject* MonsterCoreAnimation::WeaponParent() const {
    // Weapons hang on the unit itself when it was given no weapon area.
    return weaponArea_ ? weaponArea_.Get() : &GetGameObject();
}

ObjectCoreAnimation* MonsterCoreAnimation::GoalCastle() const {
    return goalObject.Get();
}

void MonsterCoreAnimation::BattleStep(float deltaSeconds) {
    const auto context = Battle();
    if (!goalObject || goalObject->GetGameObject().Destroying() || context == nullptr ||
        context->IsBattleEnd()) {
        // With the goal castle gone but the battle still on, the unit stands still and its bar is
        // drawn full.
        if (context != nullptr && !context->IsBattleEnd() && hpBarGameObject) {
            SetScaleX(*hpBarGameObject, 1);
        }
        return;
    }
    if (!IsAlive() || !monster_) {
        return;
    }
    if (periodicSummon_) {
        summonTime += deltaSeconds;
        const auto period = static_cast<float>(monster_->Master()->summonTime);
        if (summonTime >= period) {
            context->SummonMonster().OnNext(this);
            // Subtracting the period keeps the overshoot: at 5.25 s with a period of 5, 0.25 s
            // counts towards the next summon. At most one summon is sent per step.
            summonTime -= period;
        }
    }
    if (action == Action::AttackTarget) {
        // OnAttackSencor sets the timer to exactly this wait, and the test is strict, so the first
        // attack falls on the step after the one that adds to it.
        if (elapsedAttackTime > AttackAndAfterIdleTime()) {
            // A self-destructing unit attacks once, waits out the attack and its idle time, and
            // then takes its full hit points as damage.
            if (attackCount >= 1 && monster_->SelfDestruct()) {
                Damaged(monster_->HP(0));
                return;
            }
            // The target is asked for anew before each attack. If none is left in reach, the unit
            // goes back to moving, towards an enemy in the search circle if there is one.
            targetAttackObject = attackSensor ? attackSensor->GetNearMonster() : nullptr;
            if (!targetAttackObject) {
                if (weaponAnimator) {
                    weaponAnimator->EndAttack();
                }
                targetObject = targetSensor ? targetSensor->GetNearMonster() : nullptr;
                action = Action::MoveTarget;
            } else {
                // Must come before StopDash below, which clears isDash: the attack that ends a
                // dash is the one that gets the double damage.
                if (isDash && weaponAnimator) {
                    weaponAnimator->doubleDamage = true;
                }
                Facing(targetAttackObject->Position2D());
                if (weaponAnimator) {
                    weaponAnimator->Play(targetAttackObject.Get(), std::nullopt);
                }
                elapsedAttackTime = 0;
                ++attackCount;
                StopDash();
            }
        }
        elapsedAttackTime += deltaSeconds;
    } else if (!targetObject || targetObject->GetGameObject().Destroying()) {
        action = Action::MoveGoal;
        Move(goalObject->Position2D(), deltaSeconds);
    } else if (!targetObject->IsAlive()) {
        // A dead target may still be fading out. The unit spends this step choosing another and
        // does not move.
        targetObject = targetSensor ? targetSensor->GetNearMonster() : nullptr;
    } else {
        Move(targetObject->Position2D(), deltaSeconds);
    }
    ShowHitPoints();
}

void MonsterCoreAnimation::ShowHitPoints() {
    const int full = monster_->HP(0);
    // The bar shows from 2 hit points up to one below full; at 30 of 120 its scale is 0.25. Since
    // hp is at least 2 and below full, the division cannot meet a zero.
    const bool shown = hp >= 2 && hp < full;
    if (statusPanel && statusPanel->ActiveSelf() != shown) {
        statusPanel->SetActive(shown);
    }
    if (shown && hpBarGameObject) {
        SetScaleX(*hpBarGameObject, static_cast<float>(hp) / static_cast<float>(full));
    }
}

// Each branch calls IsStartDash exactly once, because every call adds the step's time to the walk
// timer.
void MonsterCoreAnimation::Move(engine::Vector2 point, float deltaSeconds) {
    if (agent_ == nullptr) {
        return;
    }
    if (monster_->IsFly()) {
        // A flying unit heads straight for the point without a path. The doubling applies to this
        // step only and leaves the agent's speed at its base value.
        const float step = agent_->speed * (IsStartDash(deltaSeconds) ? 2.0f : 1.0f) * deltaSeconds;
        NavMeshAgent2D::StepToward(GetGameObject(), point, step);
        if (engine::Vector2::Distance(Position2D(), point) >= FacingDistance) {
            Facing(point);
        }
        return;
    }
    agent_->SetDestination(point, deltaSeconds);
    // Worked out from MoveSpeed each time, so a dash does not build on itself: 15 gives 1.5 units
    // per second, or 3.0 while dashing.
    agent_->speed =
        static_cast<float>(monster_->MoveSpeed()) * (IsStartDash(deltaSeconds) ? 2.0f : 1.0f) / 10.0f;
    // A walking unit looks at the corner it is heading for, which may lie in another direction
    // than its target.
    if (engine::Vector2::Distance(Position2D(), agent_->choiceCornerPosition) >= FacingDistance) {
        Facing(agent_->choiceCornerPosition);
    }
}

// Not a plain query: it advances the walk timer and may begin the dash. Once begun, the dash lasts
// until StopDash.
bool MonsterCoreAnimation::IsStartDash(float deltaSeconds) {
    walkTimer += deltaSeconds;
    if (!isDash && walkTimer >= GameSettings::StartDashTime && monster_->isUseDash()) {
        isDash = true;
        if (animator_ != nullptr) {
            animator_->SetBool("Dash", true);
        }
    }
    return isDash;
}

void MonsterCoreAnimation::StopDash() {
    if (animator_ != nullptr) {
        animator_->SetBool("Dash", false);
    }
    isDash = false;
    walkTimer = 0;
}

void MonsterCoreAnimation::Facing(engine::Vector2 point) {
    if (animator_ == nullptr) {
        return;
    }
    const engine::Vector2 at = Position2D();
    // The animator gets the plain offset, not a unit vector: from (2, 3) to (5, 1) it is X 3, Y
    // -2.
    animator_->SetFloat("X", point.x - at.x);
    animator_->SetFloat("Y", point.y - at.y);
}

float MonsterCoreAnimation::AttackTime() const {
    if (!monster_ || !monster_->Weapon()) {
        return NoWeaponTime;
    }
    // AttackSpeed scales the time in tenths, so a higher value means a slower attack: 0.5 * 20 /
    // 10 = 1.0.
    return monster_->Weapon()->AttackTime() * static_cast<float>(monster_->AttackSpeed()) / 10.0f;
}

float MonsterCoreAnimation::AttackAndAfterIdleTime() const {
    if (!monster_) {
        return NoWeaponTime;
    }
    // An attack time of 1.0 with an after-attack wait of 15 gives 1.0 + 1.5 = 2.5 s between
    // attacks.
    return AttackTime() + static_cast<float>(monster_->AfterAttackWaitTime()) / 10.0f;
}

float MonsterCoreAnimation::AttackRange() const {
    return battle::AttackReach(*this);
}

bool MonsterCoreAnimation::IsAlly(const ObjectCoreAnimation* target) const {
    return battle::IsAlly(*this, target);
}

void MonsterCoreAnimation::OnSencor(ObjectCoreAnimation* found) {
    // An attack under way is not interrupted by the search circle, and an empty report leaves the
    // old target in place.
    if (action == Action::AttackTarget || found == nullptr) {
        return;
    }
    targetObject = found;
    action = Action::MoveTarget;
}

void MonsterCoreAnimation::OnAttackSencor(ObjectCoreAnimation* found) {
    const auto context = Battle();
    // A target already held is not replaced by a report; BattleStep chooses the next one when an
    // attack is due.
    if (targetAttackObject || context == nullptr || context->IsBattleEnd()) {
        return;
    }
    targetAttackObject = found;
    if (found != nullptr) {
        // Counts the wait as served, so a unit that has just met an enemy need not sit through a
        // full interval first.
        elapsedAttackTime = AttackAndAfterIdleTime();
        action = Action::AttackTarget;
    }
}

void MonsterCoreAnimation::Damaged(int value) {
    if (!IsAlive()) {
        return;
    }
    // The hit that starts a flash is subtracted when the flash ends, while hits during it count at
    // once. With 10 hit points, a hit of 6 starts the flash, a hit of 5 during it leaves 5, and
    // the end of the flash brings -1.
    if (isDamageAnimaiton) {
        SubtractAndCheckDeath(value);
        return;
    }
    StartBattleRoutine(FlashThenSubtract(value));
}

engine::Routine MonsterCoreAnimation::FlashThenSubtract(int value) {
    isDamageAnimaiton = true;
    co_await LitColor(damageColorSprite, 0.05f);
    co_await engine::WaitSeconds{0.05};
    co_await LitColor(damageColorSprite, 0.05f);
    // Cleared before the subtraction, so the next hit can flash again.
    isDamageAnimaiton = false;
    SubtractAndCheckDeath(value);
}

void MonsterCoreAnimation::SubtractAndCheckDeath(int value) {
    // Subtracted in 64 bits and then brought back to int, so a huge hit cannot overflow. A flash
    // that ends after death may still subtract here; dying_ keeps the death from starting twice.
    hp = ClampToInt(static_cast<std::int64_t>(hp) - value);
    if (!IsAlive() && !GetGameObject().Destroying() && !dying_) {
        dying_ = true;
        DestroyAnimation().Forget();
    }
}

engine::Task<> MonsterCoreAnimation::DestroyAnimation() {
    // The unit can be destroyed during the waits below. This reference is tested before its
    // members are used again.
    const engine::Ref<MonsterCoreAnimation> self(this);
    engine::Ref<engine::GameObject> effect;
    {
        const auto context = Battle();
        // Without a death effect the unit goes at once: no fade and no death actions. The block
        // also lets go of the battle before the fade is awaited.
        if (deathAnimation.empty() || context == nullptr) {
            if (context != nullptr) {
                context->PlayNamedSound("Death");
            }
            DestroyMonster();
            co_return;
        }
        effect = context->MakeEffect(deathAnimation, GetGameObject().WorldPosition());
    }
    // The fade ends early when the unit goes.
    co_await StartBattleRoutine(
        UI::AlphaAnimation(engine::Ref<engine::GameObject>(&GetGameObject()), 1, 0, 1));
    // Used on each way out from here. It touches just the local effect, so it works after the unit
    // has gone.
    const auto removeEffect = [&effect] {
        if (effect) {
            effect->GetWorld().Destroy(*effect);
        }
    };
    if (!self || self->GetGameObject().Destroying() || isUseDeathAction) {
        removeEffect();
        co_return;
    }
    isUseDeathAction = true;
    // Units that lose when the battle ends fall without their death actions: the battle has let go
    // of their masters.
    if (const auto context = Battle(); context == nullptr || context->IsBattleEnd() || !monster_->Master()) {
        DestroyMonster();
        removeEffect();
        co_return;
    }
    engine::GameObject* weaponParent = WeaponParent();
    const MonsterMaster& master = *monster_->Master();
    if (master.IsUseDeathBomb()) {
        // The bomb runs on its own, while the rupture is awaited, so the unit stays in place until
        // the rupture is done.
        WeaponCoreAnimation::CreateDeathBomb(*this, weaponParent).Forget();
    }
    if (master.IsUseDeathRupture()) {
        co_await WeaponCoreAnimation::CreateDeathRupture(*this, weaponParent);
    }
    if (!self || self->GetGameObject().Destroying()) {
        removeEffect();
        co_return;
    }
    // Asked for again because the rupture's wait may have outlasted the battle.
    const auto running = Battle();
    if (monster_->DeathSummonMonster() && running != nullptr) {
        // The summon is sent before DestroyMonster because it passes this unit along.
        running->SummonMonster().OnNext(this);
    }
    if (running != nullptr) {
        running->PlayNamedSound("Death");
    }
    DestroyMonster();
    removeEffect();
}

void MonsterCoreAnimation::DestroyMonster() {
    if (weaponAnimator) {
        // The weapon is told first, while the unit it belongs to is still there.
        weaponAnimator->DestroyWeapon();
    }
    GetWorld().Destroy(GetGameObject());
}

void MonsterCoreAnimation::OnDestroy() {
    // A unit whose Init stopped early was never added, so there is nothing to remove.
    if (const auto context = Battle(); context != nullptr && listed_) {
        context->RemoveUnit(*this);
    }
}
