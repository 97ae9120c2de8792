/*
 * Checks the chest masters of a pack: name, rates, price, opening stage, and whether the promised
 * rarities can be drawn at that stage. The stage checks come last because they need the castle
 * data, and they are skipped when the pack has none. After the single chests, the fixed list of
 * names is walked to report those the pack lacks.
 */
#include "tools/chest_rules.h"

#include "state/masters/castle_data_master.h"
#include "state/masters/chest_master.h"
#include "state/masters/monster_master.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <tuple>

namespace {

constexpr std::array<std::string_view, 5> ChestNames = {"Chest1", "Chest2", "Chest3", "Chest4", "Chest5"};

// Looks for one monster of the exact rarity in the list the castle data gives for the stage; an
// empty list gives false.
bool MeetsBy(const CastleDataMaster& data, int stage, state::MonsterRare rare) {
    return std::ranges::any_of(data.GetAllMonsterMasters(stage),
                               [rare](const auto& monster) { return monster->rare == rare; });
}

void CheckChest(const ContentPack& pack, const std::string& file, const ChestMaster& chest, Violations& out) {
    if (std::ranges::find(ChestNames, chest.name) == ChestNames.end()) {
        out.push_back({file, "(name)", "is no chest name Chest1 to Chest5: " + chest.name});
    }
    const std::array<std::pair<const char*, int>, 3> rates = {{{"normalRate", chest.normalRate},
                                                               {"rareRate", chest.rareRate},
                                                               {"superRareRate", chest.superRareRate}}};
    for (const auto& [field, rate] : rates) {
        if (rate < 0) {
            out.push_back({file, field, "must not be negative"});
        }
    }
    // The sum alone is not enough: 120, -20 and 0 add up to 100, which is why negative rates are
    // reported separately above.
    const int total = chest.normalRate + chest.rareRate + chest.superRareRate;
    if (total != 100) {
        out.push_back(
            {file, "rates",
             "normalRate + rareRate + superRareRate must be 100 (is " + std::to_string(total) + ")"});
    }
    // Only the price the chest is really paid with is checked, prayer or the ordinary one, and the
    // violation names the matching field.
    if (chest.IsPrayerChest() ? chest.GetPrayer() < 1 : chest.GetPrice(0) < 1) {
        out.push_back({file, chest.IsPrayerChest() ? "basePrayer" : "basePrice", "must be above 0"});
    }
    const auto& data = pack.CastleData();
    if (data == nullptr) {
        return;
    }
    if (chest.needAttacks < 0 || chest.needAttacks > data->MaxEnemyLevel()) {
        out.push_back({file, "needAttacks", "must be a stage from 0 to the last"});
    }
    // Super-rare is judged by what the other two rates leave over, not by superRareRate. Rates of
    // 70, 25 and 5 leave 5, so such a chest needs both rarities; 100, 0 and 0 needs neither.
    const bool givesSuperRare = chest.normalRate + chest.rareRate < 100;
    const std::array<std::tuple<bool, state::MonsterRare, const char*>, 2> kinds = {{
        {chest.rareRate > 0, state::MonsterRare::Rare, "rare"},
        {givesSuperRare, state::MonsterRare::SuperRare, "super-rare"},
    }};
    for (const auto& [gives, rare, label] : kinds) {
        if (gives && !MeetsBy(*data, chest.needAttacks, rare)) {
            out.push_back({file, "needAttacks",
                           std::string("gives ") + label + " cards from stage " +
                               std::to_string(chest.needAttacks) + ", but no " + label +
                               " monster has been met by then"});
        }
    }
}

} // namespace

void CheckChests(const ContentPack& pack, Violations& out) {
    for (const auto& [address, chest] : pack.Chests()) {
        CheckChest(pack, ContentPack::FileOf(address), *chest, out);
    }
    // Looks up by address, so a chest whose file could not be read counts as missing here too.
    for (std::string_view name : ChestNames) {
        const std::string address = ContentPack::Address(ContentPack::ChestFolder, name);
        if (ContentPack::Find(pack.Chests(), address) == nullptr) {
            out.push_back(
                {ContentPack::FileOf(address), "(file)", "is missing: the main screen offers this chest"});
        }
    }
}
