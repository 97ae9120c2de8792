/*
 * Searches the graph of summons depth first for monsters that can come back to themselves.
 * CheckSummonChains starts one search per outgoing edge of each monster, and PathBackTo follows
 * the edges that EdgesOf yields, joining the names of the loop as the recursion unwinds. No state
 * is kept from one search to the next.
 */
#include "tools/summon_chain_rules.h"

#include "state/masters/monster_master.h"

#include <set>
#include <vector>

namespace {

struct SummonEdge {
    const char* field;
    // Refers to the link inside the monster, so an edge must not outlive that monster.
    const MasterLink<MonsterMaster>& link;
};

std::vector<SummonEdge> EdgesOf(const MonsterMaster& monster) {
    std::vector<SummonEdge> edges;
    for (const SummonEdge edge : {SummonEdge{"summonMonster", monster.summonMonster},
                                  SummonEdge{"deathSummonMonster", monster.deathSummonMonster}}) {
        if (edge.link.IsSet()) {
            edges.push_back(edge);
        }
    }
    return edges;
}

// The chain from `address` back to `start`, as names joined by arrows; empty when none returns.
std::string PathBackTo(const ContentPack& pack, const std::string& start, const std::string& address,
                       std::set<std::string>& visited) {
    const MonsterMaster* monster = ContentPack::Find(pack.Monsters(), address);
    // An address already visited is either on the current path or has failed to reach `start`;
    // walking it again could recurse forever. With C -> A -> B -> A, the search from C ends here
    // and C is not reported, while A and B are.
    if (monster == nullptr || !visited.insert(address).second) {
        return {};
    }
    for (const SummonEdge& edge : EdgesOf(*monster)) {
        const std::string& next = edge.link.Address();
        if (next == start) {
            return monster->name + " -> " + IResourceMaster::AssetNameOf(start);
        }
        if (std::string rest = PathBackTo(pack, start, next, visited); !rest.empty()) {
            return monster->name + " -> " + rest;
        }
    }
    return {};
}

} // namespace

void CheckSummonChains(const ContentPack& pack, Violations& out) {
    for (const auto& [address, monster] : pack.Monsters()) {
        for (const SummonEdge& edge : EdgesOf(*monster)) {
            // Fresh for each edge: if both links name the same monster, a shared set would stop
            // the second search at once and lose its violation.
            std::set<std::string> visited;
            const std::string& next = edge.link.Address();
            const std::string loop =
                next == address ? monster->name : PathBackTo(pack, address, next, visited);
            if (!loop.empty()) {
                out.push_back({ContentPack::FileOf(address), edge.field,
                               "the summon chain never ends: " + monster->name + " -> " + loop});
            }
        }
    }
}
