#pragma once

#include "battle/context/battle_context.h"
#include "engine/vector.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class Monster;

namespace battle {

// The posted opponent's summons: the next monster is one the last four summons do not hold.
class RankSummonOrder {
public:
    static constexpr std::size_t Remembered = 4;

    // A random deck monster outside the remembered ones; null when all are remembered (the next
    // pick then takes any) or the deck is empty.
    static std::shared_ptr<Monster> PickNext(const std::vector<std::shared_ptr<Monster>>& deck,
                                             const std::vector<std::shared_ptr<Monster>>& remembered);
    // Appends the summoned monster, forgetting the oldest beyond the last four.
    static void Remember(std::vector<std::shared_ptr<Monster>>& remembered, std::shared_ptr<Monster> monster);
};

// Where an enemy monster appears: whole-number offsets from -5 to 4 in x and y around the enemy
// castle, drawn until one lies within the summon range; after 100 draws the last one is kept.
engine::Vector2 EnemySummonPosition(engine::Vector2 castle, float summonRange);

// A posted deck is outside data: castle and monster levels are clamped to 1-18, at most eight
// monsters are kept, and a monster whose name is not only letters, digits and '_' or names no
// master (asked of `exists`) is dropped; each fault is logged.
Opponent SanitizeOpponent(Opponent posted, const std::function<bool(std::string_view)>& exists);

} // namespace battle
