/*
 * Saves a game of 1000 monsters in 8 kinds, loads it again and checks that monsters of one kind
 * share one master, whose retain count equals their number.
 */
#include "state/masters/monster_master.h"
#include "tests/state/startup/startup_fixture.h"

#include <map>
#include <set>

namespace {

class SharedMasterLoadTest : public StartupTest {};

// At start every monster asks for its master in the same frame, before any load has finished: the
// asks of one address share its load.
TEST_F(SharedMasterLoadTest, ASaveOfAThousandMonstersOfEightKindsLoadsEightMasters) {
    constexpr int Monsters = 1000;
    constexpr int Kinds = 8;
    LoadGame();
    GameData& game = Game();
    ASSERT_EQ(game.monsters.size(), std::size_t{Starters});
    // Nine starters less one leave 8 kinds, and the loop adds 992 monsters to make 1000; i = 10
    // copies the master at 10 % 8 = 2.
    game.monsters.back()->Destroy();
    for (int i = Kinds; i < Monsters; ++i) {
        game.monsters.push_back(
            Monster::Create(game.monsters[static_cast<std::size_t>(i % Kinds)]->Master()));
    }
    SaveAndQuit();

    LoadGame();
    ASSERT_EQ(Game().monsters.size(), std::size_t{Monsters});
    std::set<const IResourceMaster*> masters;
    std::map<std::string, int> monstersByKind;
    for (const auto& monster : Game().monsters) {
        ASSERT_NE(monster->Master(), nullptr);
        masters.insert(monster->Master().get());
        ++monstersByKind[*monster->assetName];
    }
    EXPECT_EQ(masters.size(), std::size_t{Kinds});
    EXPECT_EQ(Model::PooLResourceMasters.size(), std::size_t{Kinds});
    for (const auto& master : Model::PooLResourceMasters) {
        // Sharing must still count each holder: 1000 / 8 = 125 for every master.
        EXPECT_EQ(master->retainCounter, monstersByKind[master->reference.value_or("")]) << master->name;
    }
}

} // namespace
