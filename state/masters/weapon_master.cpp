#include "state/masters/weapon_master.h"

void WeaponMaster::ReadFields(engine::JsonFields& fields) {
    fields.Field("damageTiming", damageTiming)
        .Field("attackTime", attackTime)
        .Field("animationPrefab", animationPrefab);
}

Weapon::Kind WeaponMaster::kind() const {
    Weapon::Kind found = Weapon::Kind::Sword;
    return FromName(name, found) ? found : Weapon::Kind::Sword;
}

bool WeaponAttackType::IsLongWeapon(Weapon::AttackType attackType) {
    return attackType == Weapon::AttackType::LongRange || attackType == Weapon::AttackType::LongBomb ||
           attackType == Weapon::AttackType::PenetratingRay;
}
