#pragma once

#include "state/rules/chest_draw.h"

#include <string>

// The words a chest card shows of its monster.
struct ChestCardTexts {
    // "cards / cards needed".
    static std::string Count(int count, int need);
    static std::string Count(const ChestDraw::MonsterState& monster);
    // "Lv. n", or "Lv. Max" at the top level.
    static std::string Level(const ChestDraw::MonsterState& monster);
};
