/*
 * Answers attack-time queries from a map it fills on first request: a weapon the content lacks
 * gets WeaponMaster's default time, and that answer is kept too, so each kind is looked up once.
 */
#include "tools/balance/weapon_times.h"

#include "state/masters/master_link.h"
#include "state/masters/weapon_master.h"
#include "tools/content_pack.h"

namespace tools::balance {

float WeaponTimes::Of(std::string_view weaponKind) {
    auto found = times_.find(weaponKind);
    if (found == times_.end()) {
        const auto weapon =
            MasterLink<WeaponMaster>(ContentPack::Address(ContentPack::WeaponFolder, weaponKind)).Get();
        found =
            times_.emplace(std::string(weaponKind), weapon ? weapon->attackTime : WeaponMaster{}.attackTime)
                .first;
    }
    return found->second;
}

} // namespace tools::balance
