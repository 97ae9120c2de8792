/*
 * Runs a castle through a battle: set-up, timed shots, hits and its fall. Init reads the strength
 * for its level, arms the sensor, registers with the battle and starts loading the weapon in the
 * background. BattleStep then asks the sensor for a unit and passes it to the weapon when the
 * timer allows. Damaged lowers the hit points at once and leaves the flash and the fall to a
 * routine. OnDestroy undoes the registration and releases the weapon's assets.
 */
#include "battle/units/castle_core_animation.h"

#include "battle/context/battle_context.h"
#include "battle/context/battle_layers.h"
#include "battle/sensors/castle_sensor.h"
#include "battle/weapons/weapon_core_animation.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "presentation/ui/ui.h"
#include "state/masters/castle_data_master.h"
#include "state/models/weapon.h"
#include "state/util/util.h"

void CastleCoreAnimation::Init(std::weak_ptr<battle::BattleContext> battle, std::string damageColor,
                               std::string deathEffect, int castleLevel) {
    battle_ = std::move(battle);
    damageColorSprite = std::move(damageColor);
    deathAnimation = std::move(deathEffect);
    level = castleLevel;
    battle::BattleLayers::Join(GetGameObject(), battle::BattleLayers::SideOfCastle(GetGameObject().Name()));
    hp = CastleDataMaster::HP(level);
    attackPoint = CastleDataMaster::Damage(level);
    if (castleSensor) {
        castleSensor->Set(*this, AttackRange);
    }
    if (const auto context = Battle()) {
        context->AddCastle(*this);
    }
    // Started last, because it reads the battle, the level's damage and the side set above. The
    // castle can be hit and can step before the weapon is there.
    CreateWeapon().BindTo(OwnerLifetime()).Forget();
}

engine::Task<> CastleCoreAnimation::CreateWeapon() {
    const std::string kind(ToString(Weapon::Kind::Castle));
    try {
        // A cancelled load is passed on and not logged as a failure. Other errors are logged and
        // leave the castle standing without a weapon.
        weapon = co_await Weapon::Create(kind);
    } catch (const engine::TaskCancelled&) {
        throw;
    } catch (const std::exception& error) {
        Util::ErrorLog("The castle weapon " + kind + " could not be loaded: " + error.what());
        co_return;
    }
    WeaponCoreAnimation* made = WeaponCoreAnimation::Make(GetGameObject(), *weapon);
    if (made == nullptr) {
        co_return;
    }
    weaponAnimator = made;
    battle::BattleLayers::Join(made->GetGameObject(),
                               battle::BattleLayers::SideOfCastle(GetGameObject().Name()));
    // The shot's flight time is 5 / 10 = 0.5 s and its range 2 * 8.5 = 17 units.
    made->Load(*this, {attackPoint, AttackSpeed / 10.0f, 2 * AttackRange}, weapon, battle_);
}

void CastleCoreAnimation::BattleStep(float deltaSeconds) {
    const auto context = Battle();
    if (!castleSensor || context == nullptr || context->IsBattleEnd()) {
        return;
    }
    // The timer starts at 0 and must pass the limit. With steps of 0.25 s it reads 1.0 at the
    // fifth step, which fires, and later shots follow every fourth step. Without a target it is
    // not reset, so the next unit found is shot at without a further wait.
    if (elapsedAttackTime > AttackTiming) {
        if (ObjectCoreAnimation* target = castleSensor->GetNearMonster()) {
            if (weaponAnimator) {
                weaponAnimator->Play(target, std::nullopt);
            }
            elapsedAttackTime = 0;
        }
    }
    elapsedAttackTime += deltaSeconds;
}

void CastleCoreAnimation::Damaged(int value) {
    if (!IsAlive()) {
        return;
    }
    hp -= value;
    StartBattleRoutine(DamageSequence());
}

engine::Routine CastleCoreAnimation::DamageSequence() {
    // Each hit starts its own routine, but one flash plays at a time. A hit during a flash goes
    // straight to the check below, so a fatal one starts the fall without waiting.
    if (!isDamageAnimaiton) {
        isDamageAnimaiton = true;
        co_await LitColor(damageColorSprite, 0.05f);
        co_await engine::WaitSeconds{0.05};
        co_await LitColor(damageColorSprite, 0.05f);
        isDamageAnimaiton = false;
    }
    // A fall already under way is not started again by the hits that follow it.
    if (!IsAlive() && !falling_) {
        falling_ = true;
        co_await Fall();
    }
}

engine::Routine CastleCoreAnimation::Fall() {
    if (const auto context = Battle()) {
        context->MakeEffect(deathAnimation, GetGameObject().WorldPosition());
    }
    // The castle must outlast its own fade, so it is destroyed only afterwards, which leads to
    // OnDestroy.
    co_await UI::AlphaAnimation(engine::Ref<engine::GameObject>(&GetGameObject()), 1, 0, 1);
    GetWorld().Destroy(GetGameObject());
}

void CastleCoreAnimation::OnDestroy() {
    if (const auto context = Battle()) {
        context->RemoveCastle(*this);
    }
    // The castle's weapon is its own: its master goes with the castle (a fallen one included).
    if (weapon) {
        weapon->DestroyAddressableAssets();
    }
}
