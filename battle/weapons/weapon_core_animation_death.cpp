// The death effects of a dying unit: the bomb it leaves and the rupture it bursts into.
#include "battle/context/battle_context.h"
#include "battle/context/motion.h"
#include "battle/context/object_core_animation.h"
#include "battle/weapons/weapon_core_animation.h"
#include "engine/anim/sprite_animator.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "state/masters/monster_master.h"
#include "state/models/monster.h"
#include "state/models/weapon.h"
#include "state/util/util.h"

namespace {

// What a death effect keeps of its dead unit: no reference to the unit itself.
struct DeadUnit {
    // Held weakly, so a running effect doesn't keep the battle alive; code that needs the battle
    // locks this again after a wait.
    std::weak_ptr<battle::BattleContext> battle;
    // The castle the unit was marching on. It stands for the unit's side when DamageEnemies picks
    // whom to hit.
    engine::Ref<ObjectCoreAnimation> goal;
    engine::Vector3 position;
};

// False both when the battle object is gone and when it still exists but has ended.
bool BattleRuns(const std::weak_ptr<battle::BattleContext>& battle) {
    const auto context = battle.lock();
    return context != nullptr && !context->IsBattleEnd();
}

// The weapon of a death effect and its object under the weapon area, shown at the point; nothing
// (logged) when its master or object cannot be made.
struct EffectWeapon {
    // Can be set while object is empty: the master loads first, and the object may then fail to be
    // made. Release therefore tests the two separately.
    std::shared_ptr<Weapon> model;
    engine::Ref<WeaponCoreAnimation> object;

    void Release() {
        if (object) {
            object->GetWorld().Destroy(object->GetGameObject());
        }
        if (model) {
            model->DestroyAddressableAssets();
            // Dropping the model keeps a second Release from letting go of the same assets twice.
            model.reset();
        }
    }
};

// The area comes as a Ref because it may be destroyed while the master loads. dead is a reference
// into the caller's coroutine frame, so the caller must await this task rather than forget it.
engine::Task<EffectWeapon> MakeEffectWeapon(Weapon::Kind kind, engine::Ref<engine::GameObject> weaponArea,
                                            const DeadUnit& dead) {
    EffectWeapon made;
    const std::string name(ToString(kind));
    try {
        made.model = co_await Weapon::Create(name);
    } catch (const std::exception& error) {
        Util::ErrorLog("The death effect " + name + " is skipped: " + error.what());
        co_return made;
    }
    // This return and the next one hand back a loaded model without an object, so the caller still
    // has to release it.
    if (!weaponArea) {
        co_return made;
    }
    WeaponCoreAnimation* object = WeaponCoreAnimation::Make(*weaponArea, *made.model);
    if (object == nullptr) {
        co_return made;
    }
    made.object = object;
    // No model is passed on: the EffectWeapon keeps it, and whoever holds that lets the assets go.
    object->Load(nullptr, nullptr, nullptr, dead.battle);
    object->GetGameObject().SetActive(true);
    battle::PlaceAt(object->GetGameObject(), dead.position);
    if (const auto context = dead.battle.lock(); context != nullptr) {
        context->PlayWeaponSound(kind);
    }
    co_return made;
}

void RestartAttack(const EffectWeapon& effect) {
    if (!effect.object) {
        return;
    }
    if (auto* animator = effect.object->GetGameObject().GetComponent<engine::anim::SpriteAnimator>();
        animator != nullptr && animator->HasState("Attack")) {
        animator->Play("Attack", 0);
    }
}

// The enemies of the dead unit: units marching on another castle, and its own goal castle. A unit
// without a goal (still fading in) is nobody's target.
void DamageEnemies(const EffectWeapon& effect, const DeadUnit& dead, int damage) {
    // Tested here because the battle may have ended during the waits before the damage is due.
    const auto context = dead.battle.lock();
    if (!effect.object || context == nullptr || context->IsBattleEnd()) {
        return;
    }
    std::vector<ObjectCoreAnimation*> hits;
    WeaponCoreAnimation::GetRangeTargets(*effect.object, hits);
    for (ObjectCoreAnimation* hit : hits) {
        const ObjectCoreAnimation* unitGoal = hit->AsUnit() != nullptr ? hit->GoalCastle() : nullptr;
        // Sides are told apart by goal. If the dead unit marched on castle B, then B is hit and
        // castle A is not; a unit marching on A is hit and one marching on B is spared.
        const bool enemy = hit->AsCastle() != nullptr ? hit == dead.goal.Get()
                                                      : unitGoal != nullptr && unitGoal != dead.goal.Get();
        if (enemy) {
            context->ReportDamage(nullptr, hit->GetGameObject(), damage);
            hit->Damaged(damage);
        }
    }
}

// Runs on the battle's host, so it outlives the unit that started it; none once the battle has gone.
engine::RoutineHandle OnBattle(const std::weak_ptr<battle::BattleContext>& battle, engine::Routine routine) {
    const auto context = battle.lock();
    return context != nullptr ? context->StartRoutine(context->Host(), std::move(routine))
                              : engine::RoutineHandle{};
}

engine::RoutineHandle Wait(const std::weak_ptr<battle::BattleContext>& battle, double seconds) {
    return OnBattle(battle, battle::WaitFor(seconds));
}

// Must run before the caller's first co_await: the unit may be gone once the task resumes.
DeadUnit Remember(ObjectCoreAnimation& unit) {
    return {unit.Battle(), unit.GoalCastle(), unit.GetGameObject().WorldPosition()};
}

} // namespace

// Timeline for a fuse of 2 s, load times aside: the set bomb drops for 0.1 s and lies for 2 s,
// then the bomb appears. The set bomb goes 0.2 s after that, damage falls at 0.8 s and the bomb
// goes at 1.1 s. If either effect can't be made, its steps do nothing and the rest still run.
engine::Task<> WeaponCoreAnimation::CreateDeathBomb(ObjectCoreAnimation& unit,
                                                    engine::GameObject* weaponArea) {
    const DeadUnit dead = Remember(unit);
    // Fuse and damage are read now, while the unit is still there to ask.
    const double fuse = unit.FightingMonster()->Master()->ability.deathBombTime;
    const int damage = unit.FightingMonster()->DeathBombDamage(0);
    const engine::Ref<engine::GameObject> area(weaponArea);

    EffectWeapon setBomb = co_await MakeEffectWeapon(Weapon::Kind::SetDeathBomb, area, dead);
    if (setBomb.object) {
        const engine::Vector3 above = dead.position + engine::Vector3{0, 1, 0};
        co_await OnBattle(dead.battle, battle::MoveAnimation(
                                           engine::Ref<engine::GameObject>(setBomb.object->GetGameObject()),
                                           above, dead.position, 0.1f));
    }
    co_await Wait(dead.battle, fuse);
    // A battle that ended during the fuse gets no explosion, but the set bomb must still be
    // released.
    if (!BattleRuns(dead.battle)) {
        setBomb.Release();
        co_return;
    }
    EffectWeapon bomb = co_await MakeEffectWeapon(Weapon::Kind::DeathBomb, area, dead);
    RestartAttack(bomb);
    co_await Wait(dead.battle, 0.2);
    setBomb.Release();
    co_await Wait(dead.battle, 0.6);
    // Targets are those overlapping the bomb at this moment, so a unit that has walked out of the
    // area since the death is spared.
    DamageEnemies(bomb, dead, damage);
    co_await Wait(dead.battle, 0.3);
    bomb.Release();
}

// Unlike the bomb, this deals its damage as soon as the effect is made; only the clean-up waits.
engine::Task<> WeaponCoreAnimation::CreateDeathRupture(ObjectCoreAnimation& unit,
                                                       engine::GameObject* weaponArea) {
    const DeadUnit dead = Remember(unit);
    const int damage = unit.FightingMonster()->DeathRuptureDamage(0);
    EffectWeapon rupture = co_await MakeEffectWeapon(Weapon::Kind::DeathRupture,
                                                     engine::Ref<engine::GameObject>(weaponArea), dead);
    RestartAttack(rupture);
    DamageEnemies(rupture, dead, damage);
    // The model's ownership moves into the forgotten task, which keeps it for the second the
    // effect stays on the field. Without an object there is nothing to show, so the model is
    // released at once.
    if (rupture.object) {
        Destory(*rupture.object, std::move(rupture.model), 1).Forget();
    } else {
        rupture.Release();
    }
}

engine::Task<> WeaponCoreAnimation::Destory(WeaponCoreAnimation& weaponCoreAnimation,
                                            std::shared_ptr<Weapon> model, float waitTime) {
    // Taken before the wait, since the plain reference can't tell whether the object was destroyed
    // meanwhile. The model is let go even if it was.
    const engine::Ref<WeaponCoreAnimation> object(weaponCoreAnimation);
    co_await weaponCoreAnimation.StartBattleRoutine(battle::WaitFor(waitTime));
    if (object) {
        object->GetWorld().Destroy(object->GetGameObject());
    }
    if (model) {
        model->DestroyAddressableAssets();
    }
}
