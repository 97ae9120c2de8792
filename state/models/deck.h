#pragma once

#include "state/models/model.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class GameData;
class Monster;

// The monsters (at most eight) the player takes into battle, kept by their model ids.
class Deck : public PersistedModel<Deck> {
public:
    static constexpr std::string_view ClassName = "Deck";

    std::vector<std::string> monsterIds;

    template <class Self, class Io> static void Persist(Self& self, Io& io) {
        PersistBase(self, io);
        io.Field(self.monsterIds);
    }

    // The monsters of the deck that the game owns, newest first; drops ids of monsters not owned and
    // stores the ids in that order (without marking the deck dirty).
    std::vector<std::shared_ptr<Monster>> Monsters(const GameData& game);
    bool IsJoinMonster(Monster& monster);
    // False when the deck is full; does not test for a duplicate.
    bool AddMonster(Monster& monster);
    void RemoveMonster(Monster& monster);
    bool IsFull() const;
};
