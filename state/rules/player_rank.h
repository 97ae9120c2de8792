#pragma once

#include "state/services/rank.h"

class GameData;

// The local player's ranking entry.
class PlayerRank {
public:
    // The entry now: the castle, the first of the newest-first monsters with the highest battle
    // count, the current deck in order, the beaten opponents, and the trusted time (the device's
    // when there is none).
    static Rank Of(GameData& game);
};
