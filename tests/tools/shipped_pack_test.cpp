/*
 * Checks the content the program ships with, first against the content rules and then through the
 * classes a new game uses. The fixture installs the shipped folder as the global asset system, and
 * its tests load the masters from there. Those masters are held in process-wide state, so the
 * fixture resets it before and after each test.
 */
#include "engine/assets.h"
#include "engine/run_statics.h"
#include "state/masters/castle_data_master.h"
#include "state/masters/castle_master.h"
#include "state/masters/init_monsters_master.h"
#include "state/masters/monster_master.h"
#include "state/models/deck.h"
#include "state/models/game_data.h"
#include "state/persist/file_utils.h"
#include "tests/support/scripted_random.h"
#include "tests/support/temp_data_folder.h"
#include "tools/content_pack.h"
#include "tools/content_rules.h"

#include <gtest/gtest.h>
#include <set>

namespace {

TEST(ShippedPackTest, KeepsEveryRule) {
    const ContentPack pack(CASTLE_CARDS_CONTENT_DIR);
    for (const Violation& violation : CheckContent(pack)) {
        // Every violation becomes a failure of its own, so one run lists them all.
        ADD_FAILURE() << ToString(violation);
    }
    EXPECT_GE(pack.Monsters().size(), 31u);
}

// What a new game needs from the shipped content, read as the game reads it.
class ShippedContentTest : public ::testing::Test {
protected:
    ShippedContentTest() : assets_(CASTLE_CARDS_CONTENT_DIR) {
        engine::ResetRunStatics();
        engine::SetAssets(&assets_);
    }
    ~ShippedContentTest() override {
        // While the content the masters came from is still installed.
        engine::ResetRunStatics();
        // The global pointer is cleared here because assets_ is destroyed right after this body
        // ends.
        engine::SetAssets(nullptr);
    }

    support::TempDataFolder folder_;
    engine::AssetSystem assets_;
};

TEST_F(ShippedContentTest, ANewGameStartsWithAFullDeckOfStarters) {
    // Set before the game is created, so that what it stores under this path lands in the
    // temporary folder.
    FileUtils::persistentDataPath = folder_.Data().string();
    GameData game;
    game.CreateNewGame();
    const auto deck = game.CurrentDeck();
    ASSERT_NE(deck, nullptr);
    EXPECT_EQ(deck->Monsters(game).size(), 8u);
    EXPECT_GE(game.Monsters().size(), 8u);
}

TEST_F(ShippedContentTest, StartersFillTheFirstDeck) {
    const auto starters = InitMonstersMaster::Master();
    ASSERT_NE(starters, nullptr);
    // A set counts a starter listed twice once, so the test asks for eight different monsters.
    std::set<std::string> names;
    for (const auto& link : starters->monsterMasters) {
        const auto master = link.Get();
        ASSERT_NE(master, nullptr) << link.Address();
        names.insert(master->name);
    }
    EXPECT_GE(names.size(), 8u);
}

TEST_F(ShippedContentTest, TheFirstStagesDrawTheirEnemyCastle) {
    const auto data = CastleDataMaster::LoadBuiltIn();
    ASSERT_NE(data, nullptr);
    support::ScriptedRandom random;
    // One number per call below. The last one, 1, picks the second of the two rows at stage 2.
    random.Queue({0, 0, 1});
    const auto first = data->GetRandomCastleMaster(0);
    const auto second = data->GetRandomCastleMaster(1);
    const auto alternate = data->GetRandomCastleMaster(2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(alternate, nullptr);
    // Each pair is the range asked for, upper bound excluded: {0, 1} can only give 0, {0, 2} gives
    // 0 or 1.
    EXPECT_EQ(random.Draws(), (std::vector<support::ScriptedRandom::Draw>{{0, 1}, {0, 1}, {0, 2}}))
        << "one castle at stages 0 and 1, two to choose from at stage 2";
    EXPECT_EQ(first->castleLevel, 1);
    EXPECT_EQ(alternate->name, second->name) << "stage 2's second row repeats the castle of stage 1";
    for (const auto& castle : {first, second}) {
        EXPECT_FALSE(castle->GetName().empty());
        EXPECT_FALSE(castle->GetUseMonsterMasters().empty());
    }
}

} // namespace
