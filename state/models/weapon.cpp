/*
 * Ties a weapon to its master and answers from it. Create makes an unbound weapon and waits for
 * SetMaster, so the caller gets it only once that has finished. Without a master, kind, attack
 * type and angle answer as for a sword, while damage timing and attack time throw
 * std::logic_error.
 */
#include "state/models/weapon.h"

#include "state/masters/resource_master.h"
#include "state/masters/weapon_master.h"

#include <algorithm>
#include <array>
#include <stdexcept>

Weapon::AttackType Weapon::AttackTypeOf(Kind kind) {
    return state::AttackTypeOf(kind);
}

float Weapon::AngleOf(Kind kind) {
    return state::AngleOf(kind);
}

void Weapon::AfterLoadWithInit(const std::shared_ptr<IResourceMaster>& master) {
    // A null master or one of another type leaves this pointer null, so the weapon then counts as
    // unbound.
    weaponMaster_ = std::dynamic_pointer_cast<WeaponMaster>(master);
}

engine::Task<std::shared_ptr<IResourceMaster>> Weapon::MasterLoad() {
    co_return co_await ResourceMaster::Create<WeaponMaster>(assetName.value_or(""));
}

engine::Task<std::shared_ptr<Weapon>> Weapon::Create(std::string name) {
    auto weapon = std::make_shared<Weapon>();
    co_await weapon->SetMaster(std::move(name));
    co_return weapon;
}

Weapon::Kind Weapon::GetKind() const {
    return weaponMaster_ ? weaponMaster_->kind() : Kind::Sword;
}

Weapon::AttackType Weapon::GetAttackType() const {
    return AttackTypeOf(GetKind());
}

float Weapon::GetAngle() const {
    return AngleOf(GetKind());
}

const WeaponMaster& Weapon::BoundMaster() const {
    if (!weaponMaster_) {
        throw std::logic_error("weapon " + assetName.value_or("") + " has no master bound");
    }
    return *weaponMaster_;
}

int Weapon::DamageTiming() const {
    return BoundMaster().damageTiming;
}

float Weapon::AttackTime() const {
    return BoundMaster().attackTime;
}
