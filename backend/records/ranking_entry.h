#pragma once

#include "backend/api/json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace backend {

// One player's entry on the ranking board, with its current deck.
struct RankingEntry {
    struct DeckMonster {
        std::string assetsName;
        int level = 1;
        friend bool operator==(const DeckMonster&, const DeckMonster&) = default;
    };

    std::string userId;
    std::string name;
    int castleLeve = 0;
    int attacks = 1;
    int maxAttacks = 1;
    std::string monsterAssetsName;
    int monsterLevel = 1;
    // Nothing when the poster had no list: the key is then left out.
    std::optional<std::vector<std::string>> winList;
    std::int64_t postTime = 0;
    std::vector<DeckMonster> decks;
    int version = 0;

    static std::variant<RankingEntry, std::string> FromJson(const Json& record);
    Json ToJson() const;
    // Stronger first: more attacks, then a higher best stage, then the older post.
    static bool Stronger(const RankingEntry& a, const RankingEntry& b);

    friend bool operator==(const RankingEntry&, const RankingEntry&) = default;
};

} // namespace backend
