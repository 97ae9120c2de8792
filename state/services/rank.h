#pragma once

#include "state/config/game_settings.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One entry of the ranking board: a player's castle, most used monster, current deck and the
// ranking opponents that player has beaten. The field names are those peers store.
struct Rank {
    struct DeckMonster {
        std::string assetsName;
        int level = 1;
        friend bool operator==(const DeckMonster&, const DeckMonster&) = default;
    };

    // The entry's key on the board (the poster's user id); never written.
    std::string messageKey;
    std::string userId;
    std::string name;
    int castleLeve = 0;
    int attacks = 1;
    int maxAttacks = 1;
    std::string monsterAssetsName;
    int monsterLevel = 1;
    std::vector<std::string> winList;
    std::int64_t postTime = 0;
    std::vector<DeckMonster> decks;
    int version = 0;

    // Only an entry with a full deck can be fought.
    bool CanBeFought() const {
        return decks.size() == static_cast<std::size_t>(GameSettings::MaxDeckMonsterCount);
    }
    bool HasBeaten(std::string_view id) const { return std::ranges::find(winList, id) != winList.end(); }
};
