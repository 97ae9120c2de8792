/*
 * Turns the win list and decks of a ranking entry into JSON text and back. Reading parses with
 * exceptions off, so text that is not JSON becomes a discarded value, fails the array test and
 * ends as an empty list instead of throwing.
 */
#include "backend/store/ranking_columns.h"

#include "backend/api/json.h"

namespace backend::ranking_columns {

std::optional<std::string> WinList(const RankingEntry& entry) {
    if (!entry.winList) {
        return std::nullopt;
    }
    return Json(*entry.winList).dump();
}

// Each monster becomes a pair told apart by position alone, so name "a" at level 3 is stored as
// [["a",3]].
std::string Decks(const RankingEntry& entry) {
    Json decks = Json::array();
    for (const auto& monster : entry.decks) {
        decks.push_back(Json::array({monster.assetsName, monster.level}));
    }
    return decks.dump();
}

// No text stays no list, which differs from an empty list.
std::optional<std::vector<std::string>> ReadWinList(const std::optional<std::string>& text) {
    if (!text) {
        return std::nullopt;
    }
    const Json list = Json::parse(*text, nullptr, false);
    std::vector<std::string> ids;
    if (list.is_array()) {
        for (const Json& id : list) {
            if (id.is_string()) {
                ids.push_back(id.get<std::string>());
            }
        }
    }
    return ids;
}

std::vector<RankingEntry::DeckMonster> ReadDecks(const std::string& text) {
    const Json list = Json::parse(text, nullptr, false);
    std::vector<RankingEntry::DeckMonster> decks;
    if (list.is_array()) {
        for (const Json& monster : list) {
            // Pairs of another shape are skipped; the rest keep their order.
            if (monster.is_array() && monster.size() == 2 && monster[0].is_string() &&
                monster[1].is_number_integer()) {
                decks.push_back({monster[0].get<std::string>(), monster[1].get<int>()});
            }
        }
    }
    return decks;
}

} // namespace backend::ranking_columns
