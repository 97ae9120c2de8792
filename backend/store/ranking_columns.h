#pragma once

#include "backend/records/ranking_entry.h"

#include <optional>
#include <string>

namespace backend::ranking_columns {

// The list columns of a ranking entry as JSON text, and back. The text is the store's own, so a
// column that does not read (a hand edit) gives the empty value.
std::optional<std::string> WinList(const RankingEntry& entry);
std::string Decks(const RankingEntry& entry);
std::optional<std::vector<std::string>> ReadWinList(const std::optional<std::string>& text);
std::vector<RankingEntry::DeckMonster> ReadDecks(const std::string& text);

} // namespace backend::ranking_columns
