#pragma once

#include "state/models/help_bit.h"

#include <functional>
#include <optional>
#include <string_view>

namespace battle {

// What decides the one help talk a battle may open.
struct BattleHelpFacts {
    std::function<bool(HelpBit)> seen;
    int attacks = 0;
    bool tutorial = false;
    bool boss = false;
    // The enemy castle's groups hold a monster of this name.
    std::function<bool(std::string_view)> enemyHasMonster;
};

// The first rule that matches: the card selection, the three first stages' lessons, the attack
// counts (outside the tutorial), the boss, then the first unseen help of a monster the enemy
// brings, in help order. None when nothing is due.
std::optional<HelpBit> BattleHelpToShow(const BattleHelpFacts& facts);

} // namespace battle
