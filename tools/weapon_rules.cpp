/*
 * Checks the weapons in two passes. The first goes through the weapons the pack has and tests
 * name, timings and animation, reporting each broken rule separately, so one weapon can add
 * several violations. The second goes the other way, from the kinds in BattleWeapons to the pack,
 * to find those with no weapon.
 */
#include "tools/weapon_rules.h"

#include "state/masters/weapon_master.h"

#include <array>

namespace {

// Weapons the battle creates itself: the castles' shots and the death bombs and ruptures.
constexpr std::array BattleWeapons = {state::WeaponKind::Castle, state::WeaponKind::SetDeathBomb,
                                      state::WeaponKind::DeathBomb, state::WeaponKind::DeathRupture};

} // namespace

void CheckWeapons(const ContentPack& pack, Violations& out) {
    for (const auto& [address, weapon] : pack.Weapons()) {
        const std::string file = ContentPack::FileOf(address);
        state::WeaponKind kind{};
        // None is refused even when the name converts to it.
        if (!FromName(weapon->name, kind) || kind == state::WeaponKind::None) {
            out.push_back({file, "(name)", "is no weapon kind: " + weapon->name});
        }
        // Both ends are allowed: 0 and 100 pass, -1 and 101 do not.
        if (weapon->damageTiming < 0 || weapon->damageTiming > 100) {
            out.push_back({file, "damageTiming", "must be 0 to 100"});
        }
        // Written as a negated comparison so that NaN fails too; `<= 0.0f` would let it through.
        if (!(weapon->attackTime > 0.0f)) {
            out.push_back({file, "attackTime", "must be above 0"});
        }
        if (weapon->animationPrefab.empty()) {
            out.push_back({file, "animationPrefab", "is not set"});
        }
    }
    for (state::WeaponKind kind : BattleWeapons) {
        const std::string address = ContentPack::Address(ContentPack::WeaponFolder, ToString(kind));
        if (ContentPack::Find(pack.Weapons(), address) == nullptr) {
            // Reported under the file the weapon would have, since there is no entry to point at.
            out.push_back(
                {ContentPack::FileOf(address), "(file)", "is missing: the battle creates this weapon"});
        }
    }
}
