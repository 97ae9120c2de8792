/*
 * Walks the starter links of the built-in InitMonsters record, reports those that name no master
 * or repeat an earlier one, and compares the number of distinct starters left with the deck size.
 */
#include "tools/init_monsters_rules.h"

#include "state/config/game_settings.h"
#include "state/masters/init_monsters_master.h"

#include <set>

void CheckInitMonsters(const ContentPack& pack, Violations& out) {
    const auto& starters = pack.InitMonsters();
    if (starters == nullptr) {
        return;
    }
    const std::string file = ContentPack::BuiltInFileOf(ContentPack::InitMonstersName);
    std::set<std::string> distinct;
    for (std::size_t index = 0; index < starters->monsterMasters.size(); ++index) {
        const auto& link = starters->monsterMasters[index];
        const std::string field = "monsterMasters[" + std::to_string(index) + "]";
        // Links without a master never enter the set, and a repeat adds nothing to it: ten links
        // with one unknown and two repeats count as 7 starters.
        if (ContentPack::Find(pack.Monsters(), link.Address()) == nullptr) {
            out.push_back({file, field, "names no monster master: " + link.Address()});
        } else if (!distinct.insert(link.Address()).second) {
            out.push_back({file, field, "repeats " + link.Address()});
        }
    }
    if (distinct.size() < static_cast<std::size_t>(GameSettings::MaxDeckMonsterCount)) {
        out.push_back({file, "monsterMasters",
                       "needs at least 8 distinct starters (has " + std::to_string(distinct.size()) + ")"});
    }
}
