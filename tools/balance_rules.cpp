/*
 * Checks a content pack's balance figures and appends one violation for each breach, leaving the
 * pack itself untouched. Card worth is measured against the normals of the same role, while the
 * stage climb and the chest prices also need the castle data. Strength and value per summon point
 * come from the shared strength figures, fed with attack times from the pack through
 * WeaponTimesOf.
 */
#include "tools/balance_rules.h"

#include "state/masters/castle_data_master.h"
#include "state/masters/chest_master.h"
#include "state/masters/monster_master.h"
#include "state/masters/weapon_master.h"
#include "tools/strength_figures.h"

#include <array>
#include <cstdio>
#include <map>
#include <optional>

namespace {

// The rises are ratios to the earlier figure: 1.20 means 20 % up.
constexpr double MaxRise = 1.20;
constexpr double BossRise = 1.10;
constexpr std::array<int, 3> ComparedLevels = {1, 10, 18};
// The base of a stage win's gold (before its random spread): a fixed part and a part per stage.
constexpr int WinGoldBase = 1300;
constexpr int WinGoldPerStage = 200;
constexpr int WinsPerCard = 2;
// More cards than a campaign buys from one chest.
constexpr int PurchaseCeiling = 2000;
constexpr int TenCards = 10;
// The sum 0 + 1 + ... + 9: how many price steps ten cards in a row hold when each costs one step
// more than the last.
constexpr int TenCardSteps = 45;

// Shows a ratio as a signed change: 1.25 becomes "25.0 %" and 0.95 becomes "-5.0 %".
std::string Percent(double ratio) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %%", 100 * (ratio - 1));
    return text;
}

// The returned function holds a reference to the pack, so it must not outlive it. A kind with no
// master gets WeaponMaster's default attack time.
tools::WeaponTimeOf WeaponTimesOf(const ContentPack& pack) {
    return [&pack](std::string_view kind) {
        const WeaponMaster* weapon =
            ContentPack::Find(pack.Weapons(), ContentPack::Address(ContentPack::WeaponFolder, kind));
        return weapon != nullptr ? weapon->attackTime : WeaponMaster{}.attackTime;
    };
}

// Walks the stages in order with two memories: the last ordinary stage, which the next ordinary
// stage is compared with, and the stage directly before, which a boss is compared with. With
// strengths 100, 115 (boss) and 104, the boss passes at 15 % up and the last stage is judged as 4
// % above 100, not as a fall from 115.
void CheckClimb(const ContentPack& pack, const CastleDataMaster& data, Violations& out) {
    const std::string file = ContentPack::BuiltInFileOf(ContentPack::CastleDataName);
    const auto weaponTime = WeaponTimesOf(pack);
    std::optional<std::pair<int, double>> lastOrdinary;
    std::optional<std::pair<int, int>> lastHitPoints;
    double before = 0;
    for (int stage = 0; stage <= data.MaxEnemyLevel(); ++stage) {
        const double strength = tools::StageStrengthPerPoint(data, stage, weaponTime);
        const int hitPoints = CastleDataMaster::HP(static_cast<int>(tools::StageCastleLevel(data, stage)));
        const std::string name = "stage " + std::to_string(stage);
        // A stage without strength cannot serve as a divisor, so it never becomes the last
        // ordinary stage. Storing it in before also exempts a boss stage that directly follows it.
        if (strength <= 0) {
            before = strength;
            continue;
        }
        if (tools::IsBossStage(stage)) {
            if (before > 0 && strength < BossRise * before) {
                out.push_back({file, "stages",
                               name + " is a boss stage only " + Percent(strength / before) +
                                   " above the stage before (at least 10 % wanted)"});
            }
            before = strength;
            // Leaves lastOrdinary and lastHitPoints alone, so a boss's peak does not distort the
            // next ordinary comparison. A boss's hit points are not checked.
            continue;
        }
        if (lastOrdinary) {
            const double ratio = strength / lastOrdinary->second;
            if (ratio < 1 || ratio > MaxRise) {
                out.push_back({file, "stages",
                               name + "'s enemy strength per summon point moves " + Percent(ratio) +
                                   " from stage " + std::to_string(lastOrdinary->first) +
                                   " (0 to 20 % wanted)"});
            }
        }
        if (lastHitPoints) {
            const double ratio = static_cast<double>(hitPoints) / lastHitPoints->second;
            if (ratio < 1 || ratio > MaxRise) {
                out.push_back({file, "stages",
                               name + "'s enemy castle hit points move " + Percent(ratio) + " from stage " +
                                   std::to_string(lastHitPoints->first) + " (0 to 20 % wanted)"});
            }
        }
        lastOrdinary = std::pair(stage, strength);
        lastHitPoints = std::pair(stage, hitPoints);
        before = strength;
    }
}

// Fliers, walkers and shooters each set their own bar.
std::string RoleOf(const MonsterMaster& monster) {
    return monster.isRange ? "ranged" : monster.isFly ? "flying" : "walking";
}

// Works in two passes per level, because the bar is the mean over all normals of a role and must
// be complete before any other card is compared with it. Each level has its own bars, so one card
// can be reported up to three times.
void CheckCardWorth(const ContentPack& pack, Violations& out) {
    const auto weaponTime = WeaponTimesOf(pack);
    for (const int level : ComparedLevels) {
        std::map<std::string, std::pair<double, int>> normals;
        for (const auto& [address, monster] : pack.Monsters()) {
            // A bomber spends itself in one blow, so its figure says little of a fight.
            if (monster->rare == state::MonsterRare::Normal && !monster->selfDestruct) {
                auto& [sum, count] = normals[RoleOf(*monster)];
                sum += tools::CardValuePerPoint(*monster, level, weaponTime);
                ++count;
            }
        }
        for (const auto& [address, monster] : pack.Monsters()) {
            const auto role = normals.find(RoleOf(*monster));
            // A role without counted normals has no bar, so its cards are skipped; this also keeps
            // the division below away from a zero count.
            if (monster->rare == state::MonsterRare::Normal || role == normals.end()) {
                continue;
            }
            const double bar = role->second.first / role->second.second;
            const double value = tools::CardValuePerPoint(*monster, level, weaponTime);
            if (value < bar) {
                out.push_back({ContentPack::FileOf(address), "ability",
                               "is worth " + Percent(value / bar) + " against the " + role->first +
                                   " normals per summon point at level " + std::to_string(level)});
            }
        }
    }
}

// At stage 10 this is 2 * (1300 + 200 * 10) = 6600 gold.
int TwoWins(int stage) {
    return WinsPerCard * (WinGoldBase + WinGoldPerStage * stage);
}

void CheckChestPrices(const ContentPack& pack, const CastleDataMaster& data, Violations& out) {
    for (const auto& [address, chest] : pack.Chests()) {
        if (chest->IsPrayerChest()) {
            continue;
        }
        const std::string file = ContentPack::FileOf(address);
        const long long base = chest->GetPrice(0);
        // Recovers the price step from the ten-card price, taking the price to rise evenly. A
        // first card at 500 and ten at 5450 leave 450 over ten flat prices, and 450 / 45 is a step
        // of 10. The division drops any remainder.
        const long long step = (chest->Get10Price(0) - TenCards * base) / TenCardSteps;
        if (base > TwoWins(chest->needAttacks)) {
            out.push_back({file, "basePrice",
                           "costs more than two wins pay at stage " + std::to_string(chest->needAttacks)});
        }
        // With a base of 500 and a step of 10, the card after 2000 purchases costs 500 + 10 * 2000
        // = 20500. The sum is held in long long, since a large step times the ceiling could pass
        // the range of int.
        if (base + step * PurchaseCeiling > TwoWins(data.MaxEnemyLevel())) {
            out.push_back({file, "baseAddPrice",
                           "after " + std::to_string(PurchaseCeiling) +
                               " cards a card costs more than two wins pay at the last stage"});
        }
    }
}

} // namespace

// Card worth needs only monsters and weapons, so it is checked even when the pack has no castle
// data.
void CheckBalance(const ContentPack& pack, Violations& out) {
    CheckCardWorth(pack, out);
    if (const auto& data = pack.CastleData()) {
        CheckClimb(pack, *data, out);
        CheckChestPrices(pack, *data, out);
    }
}
