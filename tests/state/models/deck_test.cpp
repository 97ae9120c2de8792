/*
 * Checks how a deck keeps its list of monster ids: the limit of eight, the lookup back to owned
 * monsters, and removal. OwnMonsters puts monsters into the fixture's game data one second apart,
 * and each test fills a fresh Deck from them. The one-second step matters because Monsters returns
 * the newest first, which needs distinct creation times.
 */
#include "state/models/deck.h"
#include "tests/state/models/economy_fixture.h"

namespace {

class DeckTest : public EconomyTest {
protected:
    // Owned monsters, each created a second after the one before.
    std::vector<std::shared_ptr<Monster>> OwnMonsters(int count) {
        std::vector<std::shared_ptr<Monster>> owned;
        for (int i = 0; i < count; ++i) {
            auto monster = Owned(MonsterKind("Kind" + std::to_string(i)));
            data_->monsters.push_back(monster);
            owned.push_back(monster);
            Advance(1);
        }
        return owned;
    }
};

TEST_F(DeckTest, ADeckHoldsEightMonsters) {
    const auto owned = OwnMonsters(9);
    Deck deck;
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(deck.AddMonster(*owned[static_cast<std::size_t>(i)]));
    }
    EXPECT_TRUE(deck.IsFull());
    const auto before = deck.monsterIds;
    EXPECT_FALSE(deck.AddMonster(*owned[8]));
    EXPECT_EQ(deck.monsterIds, before);
}

TEST_F(DeckTest, MonstersComeNewestFirstOnceEachAndRewriteTheIds) {
    const auto owned = OwnMonsters(3);
    Deck deck;
    deck.AddMonster(*owned[0]);
    deck.AddMonster(*owned[2]);
    // The ids now run 0, 2, 0, and a stray one follows. Monsters has to drop the repeat and the
    // unknown id, leaving 2, 0.
    deck.AddMonster(*owned[0]);
    deck.monsterIds.push_back("not-owned");
    MarkClean(deck);

    EXPECT_EQ(deck.Monsters(*data_), (std::vector<std::shared_ptr<Monster>>{owned[2], owned[0]}));
    EXPECT_EQ(deck.monsterIds, (std::vector<std::string>{owned[2]->GetId(), owned[0]->GetId()}));
    EXPECT_FALSE(deck.IsSave()) << "the rewrite waits for the deck's next change";
    EXPECT_TRUE(deck.IsJoinMonster(*owned[2]));
    EXPECT_FALSE(deck.IsJoinMonster(*owned[1]));
}

TEST_F(DeckTest, RemovingTakesTheFirstOccurrenceAndAlwaysMarksDirty) {
    const auto owned = OwnMonsters(2);
    Deck deck;
    deck.AddMonster(*owned[0]);
    deck.AddMonster(*owned[0]);
    MarkClean(deck);
    // owned[1] is not in the deck, so nothing is removed, yet the deck turns dirty.
    deck.RemoveMonster(*owned[1]);
    EXPECT_EQ(deck.monsterIds.size(), 2u);
    EXPECT_TRUE(deck.IsSave());
    deck.RemoveMonster(*owned[0]);
    EXPECT_EQ(deck.monsterIds, (std::vector<std::string>{owned[0]->GetId()}));
}

} // namespace
