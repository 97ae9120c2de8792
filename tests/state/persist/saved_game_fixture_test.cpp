#include "state/masters/monster_master.h"
#include "state/models/building.h"
#include "tests/state/startup/startup_fixture.h"

#include <algorithm>

namespace {

// A saved game written by an earlier build (a new game of the nine starters, then Starter1 levelled
// to 4 and named, swapped out of the deck for Starter9, a mine of level 2 and 25 prayers) must keep
// loading as the code moves.
class SavedGameFixtureTest : public StartupTest {
protected:
    SavedGameFixtureTest() {
        std::filesystem::copy(CASTLE_CARDS_SAVED_GAME_DIR, folder_.Data(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }
    std::shared_ptr<Monster> MonsterById(const std::string& id) {
        for (const auto& monster : Game().monsters) {
            if (monster->GetId() == id) {
                return monster;
            }
        }
        return nullptr;
    }
};

TEST_F(SavedGameFixtureTest, TheGameOfAnEarlierBuildLoadsWithItsMonstersDeckAndBuilding) {
    LoadGame();
    GameData& game = Game();
    EXPECT_EQ(game.userId, "6b9347ad-f5d1-4702-b9d4-988807da72a8");
    EXPECT_EQ(game.GetPrayer(), 525);
    ASSERT_EQ(game.monsters.size(), std::size_t{Starters});
    EXPECT_TRUE(std::all_of(game.monsters.begin(), game.monsters.end(),
                            [](const auto& monster) { return monster->Master() != nullptr; }));

    const auto levelled = MonsterById("68f70f23-7df5-4807-90dd-d4bd6d091ebe");
    ASSERT_NE(levelled, nullptr);
    EXPECT_EQ(levelled->Level(), 4);
    EXPECT_EQ(levelled->name, "Brave");
    EXPECT_EQ(levelled->Master()->name, "Starter1");

    const auto deck = game.CurrentDeck();
    ASSERT_NE(deck, nullptr);
    EXPECT_EQ(deck->GetId(), "3c0e5407-2936-45d8-bfab-da74ca723fac");
    EXPECT_EQ(deck->Monsters(game).size(), 8u);
    EXPECT_FALSE(deck->IsJoinMonster(*levelled));
    const auto swappedIn = MonsterById("a77528c8-c471-4d5b-9c23-ebf8f646f9bf");
    ASSERT_NE(swappedIn, nullptr);
    EXPECT_TRUE(deck->IsJoinMonster(*swappedIn));

    ASSERT_EQ(game.buildings.size(), 1u);
    EXPECT_EQ(game.buildings.front()->GetId(), "24247bf4-7097-43b0-bed0-d658c60d9790");
    EXPECT_EQ(game.buildings.front()->level, 2);
    EXPECT_EQ(game.buildings.front()->assetName, "Assets/Model/Building/Mine.asset");
}

} // namespace
