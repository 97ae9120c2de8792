/*
 * Checks every monster master of the pack on its own fields and on the weapons, battle data and
 * monsters it refers to. CheckMonster makes one pass over a monster and doesn't stop at the first
 * fault, so one run lists them all. The shared tests sit in MonsterFile, which binds the pack, the
 * file name and the violation list.
 */
#include "tools/monster_rules.h"

#include "state/masters/monster_master.h"
#include "tools/localized_text_check.h"

namespace {

constexpr int MinCost = 1;
constexpr int MaxCost = 10;
constexpr std::size_t MinDetailCharacters = 10;

// Holds references only, so it must not outlive the arguments of the CheckMonster call that builds
// it.
struct MonsterFile {
    const ContentPack& pack;
    const std::string& file;
    Violations& out;

    void Add(const std::string& field, const std::string& rule) const { out.push_back({file, field, rule}); }

    // Weapon masters are found by address, built from the weapon folder and the kind's name, so a
    // kind and its master must keep the same name.
    void RequireWeapon(const std::string& field, state::WeaponKind kind) const {
        const std::string address = ContentPack::Address(ContentPack::WeaponFolder, ToString(kind));
        if (ContentPack::Find(pack.Weapons(), address) == nullptr) {
            Add(field, "uses " + std::string(ToString(kind)) + ", which has no weapon master " + address);
        }
    }

    void RequireAtLeast(const std::string& field, int value, int minimum) const {
        if (value < minimum) {
            Add(field, "must be at least " + std::to_string(minimum));
        }
    }

    // An unset link means no summon, and its count may then hold any value. With a set link both
    // tests run, so an unknown monster with a count of 0 gives two violations.
    void CheckSummon(const std::string& field, const MasterLink<MonsterMaster>& link,
                     const std::string& countField, int count) const {
        if (!link.IsSet()) {
            return;
        }
        if (ContentPack::Find(pack.Monsters(), link.Address()) == nullptr) {
            Add(field, "names no monster master: " + link.Address());
        }
        RequireAtLeast(countField, count, 1);
    }
};

void CheckMonster(const ContentPack& pack, const std::string& file, const MonsterMaster& monster,
                  Violations& out) {
    const MonsterFile check{pack, file, out};
    // Both bounds are allowed costs: 1 and 10 pass, 0 and 11 are reported. The message spells the
    // range out, so it has to change with the constants.
    if (monster.cost < MinCost || monster.cost > MaxCost) {
        check.Add("cost", "must be 1 to 10");
    }
    CheckLanguages(monster.LCName, file, "LCName", out);
    CheckLanguages(monster.LCDetail, file, "LCDetail", out);
    CheckMinimumLength(monster.LCDetail, MinDetailCharacters, file, "LCDetail", out);
    if (monster.faceSprite.empty()) {
        check.Add("faceSprite", "is not set");
    }
    if (!monster.battleMasterReference.RuntimeKeyIsValid()) {
        check.Add("battleMasterReference", "is not set");
    } else if (ContentPack::Find(pack.MonsterData(), monster.battleMasterReference.address) == nullptr) {
        check.Add("battleMasterReference",
                  "names no battle data master: " + monster.battleMasterReference.address);
    }
    if (monster.weaponKind == state::WeaponKind::None) {
        check.Add("weaponKind", "is None; every monster needs a main weapon");
    } else {
        check.RequireWeapon("weaponKind", monster.weaponKind);
    }
    // Having no sub weapon is normal; it is a violation only for a ranged monster whose main
    // weapon attacks as a long bomb.
    if (monster.subWeaponKind != state::WeaponKind::None) {
        check.RequireWeapon("subWeaponKind", monster.subWeaponKind);
    } else if (monster.isRange && state::AttackTypeOf(monster.weaponKind) == state::AttackType::LongBomb) {
        // A ranged unit's bomb only lands; the sub weapon fired where it lands deals the damage.
        check.Add("subWeaponKind", "is None; a ranged monster's bomb deals no damage without one");
    }
    // A death bomb takes two weapon masters, and both are reported on the field that switches it
    // on. Its damage is checked only here, so a monster without a death bomb may leave it at 0.
    if (monster.IsUseDeathBomb()) {
        check.RequireWeapon("ability.deathBombTime", state::WeaponKind::SetDeathBomb);
        check.RequireWeapon("ability.deathBombTime", state::WeaponKind::DeathBomb);
        check.RequireAtLeast("ability.deathDamage", monster.ability.deathDamage, 1);
    }
    if (monster.IsUseDeathRupture()) {
        check.RequireWeapon("ability.deathRuptureDamage", state::WeaponKind::DeathRupture);
    }
    check.RequireAtLeast("ability.hp", monster.ability.hp, 1);
    check.RequireAtLeast("ability.attackSpeed", monster.ability.attackSpeed, 1);
    check.RequireAtLeast("ability.moveSpeed", monster.ability.moveSpeed, 1);
    check.RequireAtLeast("ability.searchRange", monster.ability.searchRange, 1);
    check.CheckSummon("summonMonster", monster.summonMonster, "summonCount", monster.summonCount);
    // The summon time matters only when a monster is set to be summoned; the death summon below
    // has a count but no time to check.
    if (monster.summonMonster.IsSet()) {
        check.RequireAtLeast("summonTime", monster.summonTime, 1);
    }
    check.CheckSummon("deathSummonMonster", monster.deathSummonMonster, "deathSummonCount",
                      monster.deathSummonCount);
}

} // namespace

void CheckMonsters(const ContentPack& pack, Violations& out) {
    for (const auto& [address, monster] : pack.Monsters()) {
        // MonsterFile refers to this file name, which stays alive until the call returns.
        CheckMonster(pack, ContentPack::FileOf(address), *monster, out);
    }
}
