/*
 * Keeps the battle deck as a list of ids and resolves them against the monsters the game owns.
 */
#include "state/models/deck.h"

#include "state/config/game_settings.h"
#include "state/models/game_data.h"
#include "state/models/monster.h"

#include <algorithm>

// Walks the owned list, so its order decides the result: ids a, b, c with c, x, a owned become c,
// a.
std::vector<std::shared_ptr<Monster>> Deck::Monsters(const GameData& game) {
    std::vector<std::shared_ptr<Monster>> kept;
    std::vector<std::string> keptIds;
    for (const auto& monster : game.Monsters()) {
        std::string id = monster->GetId();
        if (std::ranges::find(monsterIds, id) != monsterIds.end()) {
            keptIds.push_back(std::move(id));
            kept.push_back(monster);
        }
    }
    // Only the order and the ids of monsters no longer owned change; the next change writes it.
    monsterIds = std::move(keptIds);
    return kept;
}

bool Deck::IsJoinMonster(Monster& monster) {
    return std::ranges::find(monsterIds, monster.GetId()) != monsterIds.end();
}

bool Deck::AddMonster(Monster& monster) {
    if (IsFull()) {
        return false;
    }
    monsterIds.push_back(monster.GetId());
    Save();
    return true;
}

void Deck::RemoveMonster(Monster& monster) {
    const auto found = std::ranges::find(monsterIds, monster.GetId());
    // Erases the first match only; an id added twice stays in the deck once.
    if (found != monsterIds.end()) {
        monsterIds.erase(found);
    }
    Save();
}

bool Deck::IsFull() const {
    // Counts stored ids, including those of monsters no longer owned until Monsters drops them.
    return static_cast<int>(monsterIds.size()) >= GameSettings::MaxDeckMonsterCount;
}
