#pragma once

#include "engine/json_fields.h"
#include "state/masters/i_resource_master.h"
#include "state/masters/weapon_kinds.h"

#include <string>
#include <string_view>

// The authored timing and template of one weapon kind, at "Assets/Model/Weapon/" + kind + ".asset".
class WeaponMaster : public IResourceMaster {
public:
    static constexpr std::string_view ClassName = "WeaponMaster";

    // When melee damage lands, in percent of the attack time.
    int damageTiming = 60;
    // Seconds; the battle scales it by the monster's attack speed / 10.
    float attackTime = 0.8f;
    // The weapon object's template address; the battle instantiates it.
    std::string animationPrefab;

    void ReadFields(engine::JsonFields& fields) override;

    // The kind named like the asset, walking the kinds in value order; Sword when none is.
    state::WeaponKind kind() const;
    std::string GetMasterName() const { return name; }
};

class WeaponAttackType {
public:
    // Attacks that fly to their target.
    static bool IsLongWeapon(state::AttackType attackType);
};
