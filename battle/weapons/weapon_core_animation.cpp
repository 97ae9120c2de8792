/*
 * Runs a weapon object through repeated attacks for a unit or a castle. Load ties it to its owner
 * and battle and leaves it inactive; Play then activates, places and starts it. Close weapons get
 * timers for the blow and the end, while flying ones are watched by BattleStep, which decides when
 * they hit, land or expire. Trigger contacts gather enemies in inRangeTargets, which rays damage
 * on entry and long-range shots damage on impact. EndAction puts the object back to sleep for the
 * next Play, and damagedTiming keeps BattleStep idle between attacks.
 */
#include "battle/weapons/weapon_core_animation.h"

#include "battle/context/battle_context.h"
#include "battle/context/battle_templates.h"
#include "battle/context/motion.h"
#include "battle/context/object_core_animation.h"
#include "battle/sensors/target_sensor.h"
#include "engine/anim/sprite_animator.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/world.h"
#include "state/masters/weapon_master.h"
#include "state/models/monster.h"
#include "state/models/weapon.h"
#include "state/util/clamp_to_int.h"
#include "state/util/util.h"

#include <cmath>
#include <numbers>

namespace {

using AttackType = Weapon::AttackType;

constexpr float LongWeaponLifeTime = 2.0f;
constexpr float HitDistance = 0.7f;
// Taken off the planned distance, so a bomb thrown 5 units lands once it is 4.8 units from its
// start.
constexpr float LandingMargin = 0.2f;
constexpr float NoWeaponTime = 99;

float Distance(engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector3::Distance(a, b);
}

bool Touches(const engine::physics::Bounds& area, const ObjectCoreAnimation& object) {
    const auto* body = object.Body();
    return body != nullptr && area.Overlaps(body->WorldBounds());
}

} // namespace

// The old battle_ is tested before it is overwritten: while it still points to a live battle, a
// repeated Load does not add the weapon a second time. The object ends up inactive until Play.
void WeaponCoreAnimation::Register(std::weak_ptr<battle::BattleContext> battle) {
    if (const auto context = battle.lock(); context != nullptr && battle_.expired()) {
        context->AddWeapon(*this);
        context->HoldAnimations(GetGameObject());
    }
    battle_ = std::move(battle);
    animator_ = GetGameObject().GetComponent<engine::anim::SpriteAnimator>();
    lifeTime = 0;
    GetGameObject().SetActive(false);
}

// Returns null when the weapon has no master, so callers must be ready for a missing weapon
// object.
WeaponCoreAnimation* WeaponCoreAnimation::Make(engine::GameObject& parent, const Weapon& weapon) {
    if (weapon.Master() == nullptr) {
        Util::ErrorLog(std::string(ToString(weapon.GetKind())) + ": no weapon master, so no weapon object");
        return nullptr;
    }
    return battle::InstantiateWith<WeaponCoreAnimation>(parent, weapon.Master()->animationPrefab);
}

void WeaponCoreAnimation::Load(ObjectCoreAnimation* owner, std::shared_ptr<::Weapon> model,
                               WeaponCoreAnimation* subWeapon, std::weak_ptr<battle::BattleContext> battle) {
    belongsMonster = owner;
    weapon = std::move(model);
    subWeaponAnimation = subWeapon;
    Register(std::move(battle));
}

void WeaponCoreAnimation::Load(ObjectCoreAnimation& castle, const CastleShot& shot,
                               std::shared_ptr<::Weapon> model, std::weak_ptr<battle::BattleContext> battle) {
    castleCoreAnimation = castle;
    castleShot_ = shot;
    weapon = std::move(model);
    Register(std::move(battle));
}

// Undoes the AddWeapon of Register; if the battle is already gone there is no list left to leave.
void WeaponCoreAnimation::OnDestroy() {
    if (const auto context = battle_.lock()) {
        context->RemoveWeapon(*this);
    }
}

// A castle takes precedence over a unit, in line with Play and CauseDamage, which also test the
// castle first.
ObjectCoreAnimation* WeaponCoreAnimation::Owner() const {
    if (castleCoreAnimation) {
        return castleCoreAnimation.Get();
    }
    return belongsMonster.Get();
}

bool WeaponCoreAnimation::IsLongWeapon() const {
    return weapon != nullptr && WeaponAttackType::IsLongWeapon(weapon->GetAttackType());
}

void WeaponCoreAnimation::Play(ObjectCoreAnimation* attackTarget, std::optional<engine::Vector3> startPoint) {
    if (attackTarget == nullptr || weapon == nullptr) {
        return;
    }
    // Entries left from the previous attack would count as already hit, and their targets would be
    // skipped this time.
    inRangeTargets.clear();
    if (const auto context = battle_.lock()) {
        context->PlayWeaponSound(weapon->GetKind());
        if (const ObjectCoreAnimation* owner = Owner()) {
            context->ReportAttack(owner->GetGameObject(), attackTarget->GetGameObject());
        }
    }
    lifeTime = 0;
    engine::GameObject& object = GetGameObject();
    object.SetActive(true);
    target = attackTarget;

    const AttackType type = weapon->GetAttackType();
    const engine::Vector3 targetPosition = attackTarget->GetGameObject().WorldPosition();
    // A direct attack appears on the target itself. Otherwise a given start point wins, which is
    // how a sub weapon starts where its main weapon stands; an around-range weapon sits on its
    // owner, and the rest stand beside the owner, turned toward the target.
    if (type == AttackType::DirectAttack) {
        battle::PlaceAt(object, targetPosition);
    } else if (startPoint) {
        battle::PlaceAt(object, *startPoint);
    } else if (type == AttackType::AroundRange && belongsMonster) {
        battle::PlaceAt(object, belongsMonster->GetGameObject().WorldPosition());
    } else {
        const auto [point, direction] = GetWeaponPosition(*attackTarget);
        battle::PlaceAt(object, point);
        object.GetTransform().localRotationZ = GetAngle(direction);
    }
    // Arms BattleStep for this attack; CauseDamage and EndAction both disarm it.
    damagedTiming = false;

    if (castleCoreAnimation) {
        Fly(castleCoreAnimation->GetGameObject().WorldPosition(), targetPosition, castleShot_.flightSeconds);
        return;
    }
    if (!belongsMonster || belongsMonster->FightingMonster() == nullptr) {
        return;
    }
    const ::Monster& monster = *belongsMonster->FightingMonster();
    // Attack speed counts tenths of a second here, so a larger value is slower: 15 gives a flight
    // of 1.5 seconds.
    const float flightSeconds = static_cast<float>(monster.AttackSpeed()) / 10.0f;
    const engine::Vector3 ownerPosition = belongsMonster->GetGameObject().WorldPosition();
    switch (type) {
    case AttackType::LongRange:
        Fly(ownerPosition, targetPosition, flightSeconds);
        break;
    case AttackType::LongBomb:
        startAttackPosition = ownerPosition;
        attackDistance = Distance(ownerPosition, targetPosition);
        Fly(ownerPosition, targetPosition, flightSeconds);
        break;
    case AttackType::PenetratingRay: {
        startAttackPosition = ownerPosition;
        const engine::Vector3 toTarget = targetPosition - ownerPosition;
        const float length = toTarget.Magnitude();
        // An owner standing on its target has no direction to normalise, so the ray gets a zero
        // direction and ends where it starts.
        const engine::Vector3 direction = length > 0.00001f ? toTarget * (1.0f / length) : engine::Vector3{};
        const engine::Vector3 end =
            ownerPosition + direction * (static_cast<float>(monster.AttackPenetratingRange()) / 10.0f);
        // A ray flies its own range, whatever the distance to the target: a penetrating range of
        // 35 is 3.5 units, which may end short of the target or beyond it.
        attackDistance = Distance(ownerPosition, end);
        Fly(ownerPosition, end, flightSeconds);
        break;
    }
    case AttackType::CloseRange:
    case AttackType::AroundRange:
    case AttackType::DirectAttack:
        if (animator_ != nullptr) {
            animator_->SetBool("Attack", true);
            // An attack speed of 0 or less would make the speed infinite: it plays at 1.
            const int attackSpeed = monster.AttackSpeed();
            // The clip is sped up or slowed to match the attack time: an attack speed of 5 plays
            // it at 2, and 20 plays it at 0.5.
            animator_->SetFloat("Speed",
                                attackSpeed > 0 ? 1.0f / (static_cast<float>(attackSpeed) / 10.0f) : 1.0f);
            animator_->Play("Attack", 0);
        }
        LateCauseDamage();
        break;
    case AttackType::SetDamageBomb:
    case AttackType::DamageBomb:
        break;
    }
}

void WeaponCoreAnimation::Fly(engine::Vector3 from, engine::Vector3 to, float seconds) {
    StartBattleRoutine(
        battle::MoveAnimation(engine::Ref<engine::GameObject>(GetGameObject()), from, to, seconds));
}

std::pair<engine::Vector3, engine::Vector2>
WeaponCoreAnimation::GetWeaponPosition(const ObjectCoreAnimation& attackTarget) const {
    const ObjectCoreAnimation* owner = Owner();
    const engine::Vector3 from =
        owner != nullptr ? owner->GetGameObject().WorldPosition() : engine::Vector3{};
    const engine::Vector3 to = attackTarget.GetGameObject().WorldPosition();
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    // Dividing by the sum of both distances makes the offset's two parts add up to 2 in size. A
    // target 3 right and 1 up gives (1.5, 0.5); on a pure diagonal it is (1, 1), so the weapon
    // stands nearer than the 2 units it gets along an axis.
    const float spread = std::abs(dx) + std::abs(dy);
    // A target standing on its owner gets no offset rather than a division by zero.
    const engine::Vector2 offset =
        spread > 0 ? engine::Vector2{2 * dx / spread, 2 * dy / spread} : engine::Vector2{};
    return {{from.x + offset.x, from.y + offset.y, from.z}, offset};
}

// Degrees counted from the positive x axis, plus the weapon's own angle: a target straight up
// gives 90 plus that angle.
float WeaponCoreAnimation::GetAngle(engine::Vector2 direction) const {
    const float degrees = std::atan2(direction.y, direction.x) * 180.0f / std::numbers::pi_v<float>;
    return degrees + (weapon != nullptr ? weapon->GetAngle() : 0.0f);
}

// Sets two timers from the moment of the attack, one for the blow and one for the end. The
// duration comes from the owner's weapon and attack speed, the share of it before the blow from
// this weapon. A time of 0.8 at attack speed 15 lasts 1.2 seconds, and a damage timing of 50
// strikes at 0.6.
void WeaponCoreAnimation::LateCauseDamage() {
    if (animator_ != nullptr) {
        animator_->Step(0);
    }
    const ::Monster* monster = belongsMonster ? belongsMonster->FightingMonster() : nullptr;
    const float attackTime =
        monster != nullptr && monster->Weapon()
            ? monster->Weapon()->AttackTime() * static_cast<float>(monster->AttackSpeed()) / 10.0f
            : NoWeaponTime;
    const float damageAt = attackTime * static_cast<float>(weapon->DamageTiming()) / 100.0f;
    const auto context = battle_.lock();
    if (context == nullptr) {
        return;
    }
    context->AfterSeconds(OwnerLifetime(), std::max(0.0f, damageAt), [this] { CauseDamage(); });
    context->AfterSeconds(OwnerLifetime(), std::max(0.0f, attackTime), [this] { EndAction(); });
}

// Follows an attack until it has struck or ended. Close weapons pass through without effect, as
// their timers do the work.
void WeaponCoreAnimation::BattleStep(float deltaSeconds) {
    if (damagedTiming) {
        return;
    }
    lifeTime += deltaSeconds;
    const bool longWeapon = IsLongWeapon();
    // Upper limit for a flight that meets none of the ending conditions below.
    if (longWeapon && lifeTime > LongWeaponLifeTime) {
        EndAction();
        return;
    }
    ObjectCoreAnimation* aimed = target.Get();
    // Without a living target a close weapon waits for its timers and a long weapon ends at once,
    // unless its owner is ranged: then it stays out until the lifetime limit and can still gather
    // contacts.
    if (aimed == nullptr || aimed->GetGameObject().Destroying() || !aimed->IsAlive()) {
        if (!longWeapon) {
            return;
        }
        const ::Monster* owner = belongsMonster ? belongsMonster->FightingMonster() : nullptr;
        const bool rangedOwner = owner != nullptr && owner->IsRange();
        if (!rangedOwner) {
            EndAction();
        }
        return;
    }
    const engine::Vector3 here = GetGameObject().WorldPosition();
    const AttackType type = weapon->GetAttackType();
    // The flight was aimed at where the target stood at launch, but the hit is tested against
    // where it stands now. A shot that misses ends once it is too far from its owner: the castle's
    // maxDistance, or twice a unit's reach.
    if (type == AttackType::LongRange || castleCoreAnimation) {
        if (Distance(here, aimed->GetGameObject().WorldPosition()) < HitDistance) {
            CauseDamage();
            EndAction();
            return;
        }
        if (castleCoreAnimation) {
            if (Distance(here, castleCoreAnimation->GetGameObject().WorldPosition()) >
                castleShot_.maxDistance) {
                EndAction();
            }
        } else if (!belongsMonster || Distance(here, belongsMonster->GetGameObject().WorldPosition()) >
                                          2 * battle::AttackReach(*belongsMonster)) {
            EndAction();
        }
        return;
    }
    if (type == AttackType::LongBomb || type == AttackType::PenetratingRay) {
        if (Distance(here, startAttackPosition) >= attackDistance - LandingMargin) {
            // A bomb deals its damage on landing, while a ray has already dealt its own to each
            // target it entered.
            if (type == AttackType::LongBomb) {
                CauseDamage();
            }
            EndAction();
            return;
        }
        ObjectCoreAnimation* goal = belongsMonster ? belongsMonster->GoalCastle() : nullptr;
        if (type == AttackType::PenetratingRay && goal != nullptr) {
            // The goal castle is found by distance here, and may also arrive as a trigger contact;
            // the shared list keeps one ray from hitting it twice.
            const bool listed = std::any_of(inRangeTargets.begin(), inRangeTargets.end(),
                                            [goal](const auto& hit) { return hit.Get() == goal; });
            if (!listed && Distance(goal->GetGameObject().WorldPosition(), here) < HitDistance) {
                inRangeTargets.emplace_back(goal);
                OnEnterTarget(*goal);
            }
        }
    }
}

// Gathers living enemies for ranged owners, each once per attack. Castle shots and single-target
// units skip this, since they strike only their aimed target.
void WeaponCoreAnimation::OnTriggerEnter(const engine::physics::TriggerContact& contact) {
    if (const auto context = battle_.lock(); context == nullptr || context->IsBattleEnd()) {
        return;
    }
    const ::Monster* owner = belongsMonster ? belongsMonster->FightingMonster() : nullptr;
    if (castleCoreAnimation || owner == nullptr || !owner->IsRange()) {
        return;
    }
    if (contact.otherTag != battle::BattleContext::MonsterTag &&
        contact.otherTag != battle::BattleContext::CastleTag) {
        return;
    }
    ObjectCoreAnimation* object =
        contact.other ? contact.other->GetComponent<ObjectCoreAnimation>() : nullptr;
    if (object == nullptr || !object->IsAlive() || object == belongsMonster.Get() ||
        battle::IsAlly(*belongsMonster, object)) {
        return;
    }
    const bool listed = std::any_of(inRangeTargets.begin(), inRangeTargets.end(),
                                    [object](const auto& hit) { return hit.Get() == object; });
    if (!listed) {
        inRangeTargets.emplace_back(object);
        OnEnterTarget(*object);
    }
}

// Only a ray hurts on entry, at the undoubled damage; for the other types the contact just stays
// in the list.
void WeaponCoreAnimation::OnEnterTarget(ObjectCoreAnimation& object) {
    if (weapon == nullptr || weapon->GetAttackType() != AttackType::PenetratingRay) {
        return;
    }
    const ::Monster* owner = belongsMonster ? belongsMonster->FightingMonster() : nullptr;
    const int damage = owner != nullptr ? owner->Damage(0) : 0;
    Hit(object, damage);
}

// The report goes out before the damage is applied, so the battle hears of the blow while the
// target still has its earlier hit points.
void WeaponCoreAnimation::Hit(ObjectCoreAnimation& object, int damage) const {
    if (const auto context = battle_.lock()) {
        const ObjectCoreAnimation* owner = Owner();
        context->ReportDamage(owner != nullptr ? &owner->GetGameObject() : nullptr, object.GetGameObject(),
                              damage);
    }
    object.Damaged(damage);
}

// Disarms BattleStep first, so even a blow that returns early below counts as spent.
void WeaponCoreAnimation::CauseDamage() {
    damagedTiming = true;
    // A blow still on its timer when the battle ends lands on nothing: the monsters have let go
    // of their masters.
    if (const auto context = battle_.lock(); context == nullptr || context->IsBattleEnd()) {
        return;
    }
    if (castleCoreAnimation) {
        if (ObjectCoreAnimation* aimed = target.Get()) {
            Hit(*aimed, castleShot_.damage);
        }
        return;
    }
    if (!belongsMonster || belongsMonster->FightingMonster() == nullptr) {
        return;
    }
    const ::Monster& monster = *belongsMonster->FightingMonster();
    const int base = monster.Damage(0);
    // Doubled in 64 bits, since twice 1,500,000,000 no longer fits a 32-bit int, and then brought
    // back into range.
    const int damage = doubleDamage ? ClampToInt(static_cast<std::int64_t>(base) * 2) : base;
    const AttackType type = weapon->GetAttackType();

    // A weapon with a sub weapon deals no damage itself: it starts the sub weapon's own attack
    // from its current position.
    if (subWeaponAnimation) {
        subWeaponAnimation->Play(target.Get(), GetGameObject().WorldPosition());
    } else if (!monster.IsRange()) {
        if (ObjectCoreAnimation* aimed = target.Get()) {
            Hit(*aimed, damage);
        }
    } else if (type == AttackType::CloseRange || type == AttackType::AroundRange ||
               type == AttackType::DirectAttack) {
        // Targets are collected in full before the first one is hit, so the battle's unit lists
        // are not being walked while damage is dealt.
        std::vector<ObjectCoreAnimation*> hits;
        GetRangeTargets(*this, hits);
        for (ObjectCoreAnimation* hit : hits) {
            Hit(*hit, damage);
        }
    } else if (type == AttackType::LongRange) {
        // Walks a copy, so a hit that leads to a change in the list cannot upset the loop. Targets
        // gone since they were touched come back null and are skipped.
        const auto touched = inRangeTargets;
        for (const auto& listed : touched) {
            if (ObjectCoreAnimation* hit = listed.Get();
                hit != nullptr && TargetSensor::IsAttackToTarget(belongsMonster.Get(), hit)) {
                Hit(*hit, damage);
            }
        }
    } else {
        return; // Bombs and rays of ranged units do their damage elsewhere, and keep the doubling.
    }
    // The doubling is good for one blow and must be granted again for the next.
    doubleDamage = false;
}

// Refills targets with what the area's trigger overlaps, preferring a circle collider to a box.
// Without a trigger or a battle the result is empty; without an owning unit there are no sides, so
// units and castles all qualify.
void WeaponCoreAnimation::GetRangeTargets(const WeaponCoreAnimation& area,
                                          std::vector<ObjectCoreAnimation*>& targets) {
    targets.clear();
    const engine::GameObject& object = area.GetGameObject();
    const engine::physics::Collider* trigger = object.GetComponent<engine::physics::CircleCollider>();
    if (trigger == nullptr) {
        trigger = object.GetComponent<engine::physics::BoxCollider>();
    }
    const auto context = area.Battle();
    if (trigger == nullptr || context == nullptr) {
        return;
    }
    const engine::physics::Bounds bounds = trigger->WorldBounds();
    const ObjectCoreAnimation* owner = area.belongsMonster.Get();
    const auto take = [&](ObjectCoreAnimation* unit) {
        if (unit->GetGameObject().Destroying() || !Touches(bounds, *unit)) {
            return;
        }
        // Units must pass both the side test and the sensor's attack rule; castles further down
        // need only the side test.
        if (owner == nullptr ||
            (!battle::IsAlly(*owner, unit) && TargetSensor::IsAttackToTarget(owner, unit))) {
            targets.push_back(unit);
        }
    };
    if (owner == nullptr) {
        std::for_each(context->Units().begin(), context->Units().end(), take);
    } else {
        // An owner's enemies are the units marching on the other castles.
        for (const ObjectCoreAnimation* castle : context->Castles()) {
            if (castle != owner->GoalCastle()) {
                const auto& side = context->UnitsMarchingOn(castle);
                std::for_each(side.begin(), side.end(), take);
            }
        }
    }
    for (ObjectCoreAnimation* castle : context->Castles()) {
        if (castle->GetGameObject().Destroying() || !Touches(bounds, *castle)) {
            continue;
        }
        if (owner == nullptr || !battle::IsAlly(*owner, castle)) {
            targets.push_back(castle);
        }
    }
}

void WeaponCoreAnimation::EndAttack() {
    if (GetGameObject().ActiveInHierarchy() && animator_ != nullptr && animator_->Enabled() &&
        animator_->HasStates()) {
        animator_->SetBool("Attack", false);
    }
}

// Puts the weapon to sleep rather than destroying it. Calling it again is harmless: an inactive
// object only has its target and flag set once more.
void WeaponCoreAnimation::EndAction() {
    target = nullptr;
    damagedTiming = true;
    if (GetGameObject().ActiveInHierarchy()) {
        StopAllRoutines();
        GetGameObject().SetActive(false);
    }
}

// The sub weapon is an object of its own, so it is destroyed explicitly along with this one.
void WeaponCoreAnimation::DestroyWeapon() {
    if (subWeaponAnimation) {
        GetWorld().Destroy(subWeaponAnimation->GetGameObject());
    }
    GetWorld().Destroy(GetGameObject());
}
