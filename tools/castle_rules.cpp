/*
 * Checks the castle masters of a pack, following their links to maps and monsters through the
 * pack's own maps. Each castle passes its summon groups on to a group check, which adds up the
 * costs of the linked monsters and compares the sum with the group's own cost. Findings carry the
 * path of the field, such as monsterGroups[0].monsterDatas[1].monsterMaster.
 */
#include "tools/castle_rules.h"

#include "state/masters/castle_master.h"
#include "state/masters/monster_master.h"
#include "tools/localized_text_check.h"

namespace {

// The enemy's summon-point pool holds at most 10, so a dearer group would never come.
constexpr int MaxGroupCost = 10;

void CheckGroup(const ContentPack& pack, const std::string& file, const std::string& field,
                const CastleMaster::MonsterGroup& group, Violations& out) {
    if (group.useCost < 1 || group.useCost > MaxGroupCost) {
        out.push_back({file, field + ".useCost", "must be 1 to 10"});
    }
    // Without this return an empty group would also be compared with a cost sum of 0.
    if (group.monsterDatas.empty()) {
        out.push_back({file, field + ".monsterDatas", "must hold at least one monster"});
        return;
    }
    int monsterCosts = 0;
    bool allMonstersKnown = true;
    for (std::size_t row = 0; row < group.monsterDatas.size(); ++row) {
        const auto& data = group.monsterDatas[row];
        const std::string rowField = field + ".monsterDatas[" + std::to_string(row) + "]";
        const MonsterMaster* monster = ContentPack::Find(pack.Monsters(), data.monsterMaster.Address());
        // An unset link is told apart from one that leads nowhere, so each row gets at most one of
        // the two messages.
        if (!data.monsterMaster.IsSet()) {
            out.push_back({file, rowField + ".monsterMaster", "is not set"});
        } else if (monster == nullptr) {
            out.push_back({file, rowField + ".monsterMaster",
                           "names no monster master: " + data.monsterMaster.Address()});
        }
        if (monster != nullptr) {
            monsterCosts += monster->cost;
        } else {
            // One unresolved row makes the sum incomplete, so the cost comparison below is dropped
            // for the whole group.
            allMonstersKnown = false;
        }
    }
    // Monsters of cost 3 and 4 need a useCost of 7, and a monster listed twice counts twice.
    // Monsters adding up to 12 cannot pass at all: 12 breaks the range and 10 breaks the sum.
    if (allMonstersKnown && group.useCost != monsterCosts) {
        out.push_back({file, field + ".useCost",
                       "must equal the sum of its monsters' costs (" + std::to_string(monsterCosts) + ")"});
    }
}

void CheckCastle(const ContentPack& pack, const std::string& file, const CastleMaster& castle,
                 Violations& out) {
    CheckLanguages(castle.LCName, file, "LCName", out);
    if (!castle.mapReference.RuntimeKeyIsValid()) {
        out.push_back({file, "mapReference", "is not set"});
    } else if (ContentPack::Find(pack.Maps(), castle.mapReference.address) == nullptr) {
        out.push_back({file, "mapReference", "names no map master: " + castle.mapReference.address});
    }
    if (castle.monsterGroups.empty()) {
        out.push_back({file, "monsterGroups", "must hold at least one group"});
    }
    for (std::size_t index = 0; index < castle.monsterGroups.size(); ++index) {
        CheckGroup(pack, file, "monsterGroups[" + std::to_string(index) + "]", castle.monsterGroups[index],
                   out);
    }
}

} // namespace

void CheckCastles(const ContentPack& pack, Violations& out) {
    for (const auto& [address, castle] : pack.Castles()) {
        CheckCastle(pack, ContentPack::FileOf(address), *castle, out);
    }
}
