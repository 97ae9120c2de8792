/*
 * Checks the deck before the ban list and returns the first text key that applies.
 */
#include "state/rules/battle_entry.h"

#include "state/config/game_settings.h"
#include "state/models/deck.h"
#include "state/models/game_data.h"

#include <algorithm>

std::optional<std::string_view> BattleEntry::Refusal(GameData& game) {
    const auto deck = game.CurrentDeck();
    const std::size_t inDeck = deck != nullptr ? deck->Monsters(game).size() : 0;
    // With five monsters owned, a deck of five passes and a deck of four is refused.
    if (inDeck != static_cast<std::size_t>(GameSettings::MaxDeckMonsterCount) &&
        inDeck != game.Monsters().size()) {
        return "NgMonsterCount";
    }
    const auto& banned = game.ngChatIds;
    if (banned && game.userId && std::ranges::find(*banned, *game.userId) != banned->end()) {
        return "NgData";
    }
    return std::nullopt;
}
