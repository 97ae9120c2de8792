/*
 * Reads a weapon's authored timing and template, derives its kind from the asset name and sorts
 * attack types into flying and other ones.
 */
#include "state/masters/weapon_master.h"

void WeaponMaster::ReadFields(engine::JsonFields& fields) {
    fields.Field("damageTiming", damageTiming)
        .Field("attackTime", attackTime)
        .Field("animationPrefab", animationPrefab);
}

// ResourceMaster sets the name only after ReadFields, so ask for the kind on a fully loaded
// master.
state::WeaponKind WeaponMaster::kind() const {
    state::WeaponKind found = state::WeaponKind::Sword;
    return FromName(name, found) ? found : state::WeaponKind::Sword;
}

bool WeaponAttackType::IsLongWeapon(state::AttackType attackType) {
    return attackType == state::AttackType::LongRange || attackType == state::AttackType::LongBomb ||
           attackType == state::AttackType::PenetratingRay;
}
