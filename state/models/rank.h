#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class GameData;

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

    // The local player's entry now: the castle, the first of the newest-first monsters with the
    // highest battle count, the current deck in order, the beaten opponents, and the trusted time
    // (the device's when there is none).
    static Rank OfPlayer(GameData& game);

    // Only an entry with a full deck can be fought.
    bool CanBeFought() const;
    bool HasBeaten(std::string_view userId) const;
};
