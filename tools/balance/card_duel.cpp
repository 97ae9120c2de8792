/*
 * Fights cards in the battle simulator against armies of normals worth the same summon points, and
 * tables the share won. RunDuels loads the monster masters, groups the normals by role and calls
 * Duel for each other card and level. Duel builds both armies, runs a battle per seed and side,
 * and averages what CardSideShare makes of the outcomes. The armies hold plain pointers into
 * masters that RunDuels keeps alive until it returns, while a DuelResult owns its strings.
 * PrintDuels needs nothing but the results.
 */
#include "tools/balance/card_duel.h"

#include "engine/assets.h"
#include "state/masters/master_link.h"
#include "state/masters/monster_master.h"
#include "tools/battle/battle_simulator.h"
#include "tools/content_pack.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace tools::balance {

namespace {

using battle::BattleScenario;
using battle::Side;

// The card's army is this many copies of it, which also sets the other army's budget: a card
// costing 5 faces 15 points of normals.
constexpr int SummonsOfTheCard = 3;
constexpr double DuelSeconds = 180;
constexpr float LeftEdge = 2;
constexpr float FieldWidth = 8;
constexpr float PlayerLine = 8;
constexpr float EnemyLine = 16;

// Range is tested before flight, so a flying shooter counts as ranged. The word is both the key
// that groups the normals and the role printed in the table.
std::string RoleOf(const MonsterMaster& monster) {
    return monster.isRange ? "ranged" : monster.isFly ? "flying" : "walking";
}

// The summons of an army across its line, left to right.
void Place(BattleScenario& scenario, Side side, const std::vector<const MonsterMaster*>& army, int level) {
    const float line = side == Side::Player ? PlayerLine : EnemyLine;
    for (std::size_t i = 0; i < army.size(); ++i) {
        // A summon stands in the middle of its equal slice of the width: three of them stand at x
        // 3.33, 6 and 8.67.
        const float x =
            LeftEdge + FieldWidth * (static_cast<float>(i) + 0.5f) / static_cast<float>(army.size());
        scenario.spawns.push_back({0, side, {army[i]->name, level}, army[i]->unitCount, {x, line}});
    }
}

// The normals in turn while their costs fit the points, the cheapest filling what is left.
std::vector<const MonsterMaster*> NormalArmy(const std::vector<const MonsterMaster*>& normals, int points) {
    std::vector<const MonsterMaster*> army;
    // The normals must not be empty, as the result of the search is dereferenced; RunDuels passes
    // only groups that hold a monster. The cheapest must cost more than 0, since the loop ends by
    // the points falling below its cost.
    const auto cheapest = *std::ranges::min_element(normals, {}, &MonsterMaster::cost);
    for (std::size_t next = 0; points >= cheapest->cost; ++next) {
        const MonsterMaster* pick = normals[next % normals.size()];
        // With normals costing 2, 3 and 5 and 9 points, the picks are 2 and 3, then 2 in place of
        // the 5 that no longer fits, then 2 again. Points below the cheapest cost stay unspent.
        if (pick->cost > points) {
            pick = cheapest;
        }
        army.push_back(pick);
        points -= pick->cost;
    }
    return army;
}

// A fallen castle decides; at the time-out the castle that lost less of its hit points does.
double CardSideShare(const battle::BattleOutcome& outcome, const std::string& log, Side cardSide) {
    // Reckoned for the player's side first and turned round at the end if the card fought as the
    // enemy. A result that is neither a win nor a timeout counts as the player's loss.
    double playerShare = outcome.result == "win" ? 1 : 0;
    if (outcome.result == "timeout") {
        // The log holds one JSON record a line, so the last sample is cut out between the newlines
        // around it. If it is the first line, start is npos and start + 1 wraps to 0, which makes
        // the length the position of the next newline.
        const auto last = log.rfind(R"("event":"sample")");
        const auto start = last == std::string::npos ? std::string::npos : log.rfind('\n', last);
        const auto sample = nlohmann::json::parse(
            log.substr(start == std::string::npos ? 0 : start + 1, log.find('\n', last) - start - 1), nullptr,
            false);
        // A sample that does not parse gives 0 to both castles and so an even half.
        const int player = sample.is_object() ? sample.value("playerCastleHp", 0) : 0;
        const int enemy = sample.is_object() ? sample.value("enemyCastleHp", 0) : 0;
        playerShare = player > enemy ? 1 : player < enemy ? 0 : 0.5;
    }
    return cardSide == Side::Player ? playerShare : 1 - playerShare;
}

// The two armies swap ends for the same seed, so an advantage of one end falls to both. With 3
// seeds there are 6 battles, and 4 wins and a tie give 4.5 / 6 = 0.75. The number of seeds must be
// above 0.
double Duel(const MonsterMaster& card, const std::vector<const MonsterMaster*>& normals, int level,
            int seeds) {
    const std::vector<const MonsterMaster*> cards(SummonsOfTheCard, &card);
    const auto army = NormalArmy(normals, SummonsOfTheCard * card.cost);
    double won = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
        for (const Side cardSide : {Side::Player, Side::Enemy}) {
            BattleScenario scenario;
            scenario.seed = static_cast<std::uint32_t>(seed);
            scenario.duration = DuelSeconds;
            Place(scenario, cardSide, cards, level);
            Place(scenario, cardSide == Side::Player ? Side::Enemy : Side::Player, army, level);
            std::ostringstream log;
            std::string error;
            const auto outcome = battle::BattleSimulator(std::move(scenario), &log).Run(error);
            // A battle that fails to run stops the whole table instead of passing for a loss.
            if (!outcome) {
                throw std::runtime_error("a duel cannot be simulated: " + error);
            }
            won += CardSideShare(*outcome, log.str(), cardSide);
        }
    }
    return won / (2.0 * seeds);
}

} // namespace

std::vector<DuelResult> RunDuels(const std::vector<int>& levels, int seeds) {
    std::vector<std::shared_ptr<MonsterMaster>> masters;
    for (const auto& address : engine::GetAssets().Addresses()) {
        if (address.starts_with(ContentPack::MonsterFolder)) {
            if (auto master = MasterLink<MonsterMaster>(address).Get()) {
                masters.push_back(std::move(master));
            }
        }
    }
    std::map<std::string, std::vector<const MonsterMaster*>> normals;
    for (const auto& master : masters) {
        // A bomber spends itself in one blow; it is no measure of a fight.
        if (master->rare == state::MonsterRare::Normal && !master->selfDestruct) {
            normals[RoleOf(*master)].push_back(master.get());
        }
    }
    std::vector<DuelResult> results;
    for (const auto& master : masters) {
        // A card whose role has no normals to meet is left out of the results. Bombers are kept
        // from the normals only, so a rare one still fights.
        const auto role = normals.find(RoleOf(*master));
        if (master->rare == state::MonsterRare::Normal || role == normals.end()) {
            continue;
        }
        for (const int level : levels) {
            results.push_back({master->name, role->first, level, SummonsOfTheCard * master->cost,
                               Duel(*master, role->second, level, seeds)});
        }
    }
    return results;
}

bool PrintDuels(const std::vector<DuelResult>& results, std::ostream& out) {
    out << "card            role     level points won\n";
    bool all = true;
    for (const auto& result : results) {
        char line[120];
        std::snprintf(line, sizeof line, "%-15s %-8s %5d %6d %4.0f%%\n", result.monster.c_str(),
                      result.role.c_str(), result.level, result.points, 100 * result.share);
        out << line;
        // The test uses the exact share while the table rounds it: 0.496 prints as 50% and still
        // fails. With no results the goal counts as met.
        all &= result.share >= 0.5;
    }
    out << (all ? "[met]   " : "[unmet] ")
        << "every rare and super-rare card wins at least half its duels of equal points against the normals "
           "of its role\n";
    return all;
}

} // namespace tools::balance
