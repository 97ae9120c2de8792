/*
 * Checks the building masters of a content pack and appends what it finds to a shared violation
 * list. The warehouse is looked up first, because the wood a row may cost depends on how far the
 * warehouse can be built by that row's stage. The buildings then go one by one through the text
 * checks and the row checks. A last pass over the fixed names reports kinds that have no master in
 * the pack.
 */
#include "tools/building_rules.h"

#include "state/config/game_settings.h"
#include "state/masters/building_master.h"
#include "state/masters/castle_data_master.h"
#include "state/models/building.h"
#include "tools/localized_text_check.h"

#include <array>
#include <limits>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 5> KindNames = {"Warehouse", "Mine", "Temple", "Deck", "Chat"};
// The violation text below spells this limit out as 6, so the two must change together.
constexpr std::size_t MaxDeckLevels = 6;

// The warehouse level a player can have built by a stage: its rows taken in order while their
// stage is reached.
int WarehouseLevelAt(const BuildingMaster* warehouse, int stage) {
    int level = 0;
    if (warehouse != nullptr) {
        // Stops at the first row out of reach, so a later row with a lower stage does not count.
        // With stages 0, 2 and 5, stage 3 gives level 2; a null warehouse gives level 0.
        while (level < static_cast<int>(warehouse->needLevelUPs.size()) &&
               warehouse->needLevelUPs[level].needAttacks <= stage) {
            ++level;
        }
    }
    return level;
}

void CheckRows(const BuildingMaster& building, Building::Kind kind, const BuildingMaster* warehouse,
               int lastStage, const std::string& file, Violations& out) {
    const auto& rows = building.needLevelUPs;
    if (rows.empty()) {
        out.push_back({file, "needLevelUPs", "must hold at least one row"});
    }
    if (kind == Building::Kind::Deck && rows.size() > MaxDeckLevels) {
        out.push_back({file, "needLevelUPs",
                       "the deck building has at most 6 levels (has " + std::to_string(rows.size()) + ")"});
    }
    for (std::size_t level = 0; level < rows.size(); ++level) {
        const auto& row = rows[level];
        const std::string field = "needLevelUPs[" + std::to_string(level) + "]";
        if (row.needAttacks < 0 || row.needAttacks > lastStage) {
            out.push_back({file, field + ".needAttacks", "must be a stage from 0 to the last"});
        }
        if (row.needGolds < 0) {
            out.push_back({file, field + ".needGolds", "must not be negative"});
        }
        // The warehouse's own row is paid with the cap of the level it leaves.
        const int cap = GameSettings::MaxWoodFor(kind == Building::Kind::Warehouse
                                                     ? static_cast<int>(level)
                                                     : WarehouseLevelAt(warehouse, row.needAttacks));
        // At 10 wood per level plus 10, warehouse row 2 leaves level 2 and may cost up to 30.
        // Another building's row is held to the warehouse level reachable at its own needAttacks.
        // A cost equal to the cap passes.
        if (row.needWoods < 0) {
            out.push_back({file, field + ".needWoods", "must not be negative"});
        } else if (row.needWoods > cap) {
            out.push_back(
                {file, field + ".needWoods",
                 "needs more wood than the cap of " + std::to_string(cap) + " a player can have by then"});
        }
    }
}

} // namespace

void CheckBuildings(const ContentPack& pack, Violations& out) {
    const BuildingMaster* warehouse =
        ContentPack::Find(pack.Buildings(), ContentPack::Address(ContentPack::BuildingFolder, "Warehouse"));
    // Without stage tables there is no last stage to hold the rows to.
    const int lastStage =
        pack.CastleData() != nullptr ? pack.CastleData()->MaxEnemyLevel() : std::numeric_limits<int>::max();
    for (const auto& [address, building] : pack.Buildings()) {
        const std::string file = ContentPack::FileOf(address);
        Building::Kind kind{};
        // The row rules depend on the kind, so a building with an unknown name gets this one
        // violation and no further checks.
        if (!FromName(building->name, kind)) {
            out.push_back({file, "(name)", "is no building kind: " + building->name});
            continue;
        }
        CheckLanguages(building->LCName, file, "LCName", out);
        CheckLanguages(building->LCDetail, file, "LCDetail", out);
        CheckRows(*building, kind, warehouse, lastStage, file, out);
    }
    // A master that failed to read is not in the map either, so it is reported here as well as
    // among the read violations.
    for (std::string_view name : KindNames) {
        const std::string address = ContentPack::Address(ContentPack::BuildingFolder, name);
        if (ContentPack::Find(pack.Buildings(), address) == nullptr) {
            out.push_back(
                {ContentPack::FileOf(address), "(file)", "is missing: every building kind needs its master"});
        }
    }
}
