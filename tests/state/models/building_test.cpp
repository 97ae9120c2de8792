/*
 * Tests how buildings fill their pools, pay out and level up, on a clock the tests move by hand
 * and one saved game, data_. A pool is derived from lastActionTime and the trusted time, so a test
 * sets the stamp or advances the clock and then reads or takes the pool. Level-up tests follow the
 * requirement row picked by the building's level, from the getters to PayAndLevelUP and what it
 * leaves of gold and wood. List tests finish the loading task before reading its result, then
 * release the masters.
 */
#include "state/config/game_settings.h"
#include "state/models/building.h"
#include "tests/state/build_mode.h"
#include "tests/state/models/economy_fixture.h"

#include <algorithm>
#include <cmath>

namespace {

using Kind = Building::Kind;
using Row = BuildingMaster::NeedLevelUP;

// Stage, gold and wood of each level-up.
const std::vector<Row> ThreeRows = {{0, 1000, 2}, {2, 2000, 4}, {4, 3000, 6}};

class BuildingTest : public EconomyTest {};

// A temple's cap is 12 per level, counting from level 0: level 5 gives 12 × 6 = 72. The kinds
// without production have a cap of 0.
TEST_F(BuildingTest, CapsGrowWithTheLevel) {
    struct Case {
        Kind kind;
        int level;
        int cap;
    };
    for (const Case& c : {Case{Kind::Mine, 0, 8000}, Case{Kind::Mine, 1, 18666}, Case{Kind::Mine, 2, 34664},
                          Case{Kind::Temple, 0, 12}, Case{Kind::Temple, 1, 24}, Case{Kind::Temple, 5, 72},
                          Case{Kind::Warehouse, 3, 0}, Case{Kind::Deck, 1, 0}, Case{Kind::Chat, 1, 0}}) {
        EXPECT_EQ(MakeBuilding(c.kind, c.level)->MaxPoolValue(), c.cap)
            << Building::KindName(c.kind) << " level " << c.level;
    }
}

// The pool expected at level 1 when now is `elapsed` seconds after the stamp; a negative value
// puts the stamp in the future.
struct PoolCase {
    Kind kind;
    double elapsed;
    int pool;
};

// Production runs on instants: the same in every time zone, and across a daylight-saving switch.
class BuildingPoolTest : public BuildingTest, public ::testing::WithParamInterface<support::TimeZoneCase> {
protected:
    void SetUp() override {
        BuildingTest::SetUp();
        StartAtTheZonesMoment();
    }
    // The device clock at the zone's start, and a server answer there.
    void StartAtTheZonesMoment() {
        // The clock must move first, because the network answer is taken from clock_.now.
        GetParam().ApplyTo(clock_);
        DataCenter::SetNetworkTime(clock_.now, clock_.now);
    }
};

TEST_P(BuildingPoolTest, PoolsFillOverTwelveHoursInEveryTimeZone) {
    for (const PoolCase& c :
         {PoolCase{Kind::Mine, -10, 0}, PoolCase{Kind::Mine, 0, 0}, PoolCase{Kind::Mine, 3600, 1555},
          PoolCase{Kind::Mine, 43200, 18666}, PoolCase{Kind::Mine, 43201, 18666},
          PoolCase{Kind::Temple, -10, 0}, PoolCase{Kind::Temple, 0, 0}, PoolCase{Kind::Temple, 3600, 2},
          PoolCase{Kind::Temple, 43200, 24}, PoolCase{Kind::Temple, 43201, 24},
          PoolCase{Kind::Warehouse, 43201, 0}}) {
        // The previous case advanced the clock. Without a fresh start, later cases would begin
        // past the zone's moment and might miss the switch.
        StartAtTheZonesMoment();
        const auto building = MakeBuilding(c.kind, 1);
        // Time passes from the start, so the stamp and now may lie on either side of a switch.
        building->lastActionTime = engine::UtcNow().AddSeconds(std::max(0.0, -c.elapsed));
        // An hour is a twelfth of the fill time: 18666 / 12 = 1555.5, cut to 1555 for the mine,
        // and 24 / 12 = 2 for the temple.
        Advance(std::max(0.0, c.elapsed));
        EXPECT_EQ(building->PoolValue(), c.pool)
            << Building::KindName(c.kind) << " after " << c.elapsed << " s";
    }
}

TEST_P(BuildingPoolTest, TakingThePoolKeepsTheUnfinishedUnitRunning) {
    const auto mine = MakeBuilding(Kind::Mine, 1);
    const engine::DateTime start = mine->lastActionTime;
    Advance(3600);
    EXPECT_EQ(mine->TakePoolValue(), 1555);
    // 1555 units of 43200 / 18666 s each: a little less than the hour.
    EXPECT_NEAR(engine::SecondsBetween(start, mine->lastActionTime), 1555 * (43200.0 / 18666), 0.01);
    // About 1.2 s of the hour remain after the stamp, less than the 2.3 s one unit takes, so
    // nothing is ready yet.
    EXPECT_EQ(mine->PoolValue(), 0);
    EXPECT_EQ(mine->TakePoolValue(), 0);
    EXPECT_TRUE(mine->IsSave());

    // One second past the fill time, so the cap applies. The surplus is dropped: the stamp jumps
    // to now instead of moving by whole units.
    Advance(43201);
    EXPECT_EQ(mine->TakePoolValue(), 18666);
    EXPECT_EQ(engine::CompareInstants(mine->lastActionTime, engine::UtcNow()), std::strong_ordering::equal)
        << "a full pool restarts now";
}

// The lambda's result becomes part of the test name, so zone names must be unique and made of
// characters googletest accepts there.
INSTANTIATE_TEST_SUITE_P(TimeZones, BuildingPoolTest, ::testing::ValuesIn(support::TimeZoneCases()),
                         [](const auto& zone) { return zone.param.name; });

TEST_F(BuildingTest, NothingIsProducedOrCollectedWithoutTheTrustedClock) {
    const auto mine = MakeBuilding(Kind::Mine, 1);
    Advance(3600);
    // The hour has already passed, so 1555 units would be due. Taking nothing must also leave the
    // stamp alone, or that hour would be lost once the time is known again.
    DataCenter::ClearNetworkTime();
    const engine::DateTime start = mine->lastActionTime;
    EXPECT_EQ(mine->PoolValue(), 0);
    EXPECT_EQ(mine->TakePoolValue(), 0);
    EXPECT_EQ(mine->lastActionTime, start);
}

TEST_F(BuildingTest, AStartInTheFutureGivesNothing) {
    const auto temple = MakeBuilding(Kind::Temple, 1);
    temple->lastActionTime = engine::UtcNow().AddSeconds(86400);
    EXPECT_EQ(temple->PoolValue(), 0);
}

TEST_F(BuildingTest, RequirementsFollowTheRowOfTheLevel) {
    // Level 1 reads row 1, {2, 2000, 4}. NeedLevelUPs returns the rows already behind the
    // building, here row 0.
    const auto mine = MakeBuilding(Kind::Mine, 1, ThreeRows);
    EXPECT_EQ(mine->NeedLevelUpAttacks(), 2);
    EXPECT_EQ(mine->NeedLevelUpGold(), 2000);
    EXPECT_EQ(mine->NeedLevelUpWood(*data_), 4);
    EXPECT_EQ(mine->NeedLevelUPs(), (std::vector<Row>{ThreeRows[0]}));
    EXPECT_FALSE(mine->IsMaxLevel());

    // Three rows allow levels 0 to 3. At level 3 there is no row left, and the getters answer with
    // fallbacks: -1 for the stage, 999999999 for gold and the storage maximum for wood.
    mine->level = 3;
    EXPECT_TRUE(mine->IsMaxLevel());
    EXPECT_EQ(mine->CurrentNeedLevelUP(), nullptr);
    EXPECT_EQ(mine->NeedLevelUpAttacks(), -1);
    EXPECT_EQ(mine->NeedLevelUpGold(), 999999999);
    EXPECT_EQ(mine->NeedLevelUpWood(*data_), data_->MaxWood());
    EXPECT_FALSE(mine->CanUseLevelUp(*data_));
}

TEST_F(BuildingTest, TheRequirementGeneratorScalesWithTheMultiplier) {
    BuildingMaster master;
    master.level = 2;
    master._addNeedLevel();
    master._addNeedLevel();
    // The second row builds on the first: stage 18 + 2, gold 2000 + 2000, wood 8 + 6.
    EXPECT_EQ(master.needLevelUPs, (std::vector<Row>{{18, 2000, 8}, {20, 4000, 14}}));
}

TEST_F(BuildingTest, TheCheckIgnoresGoldButThePaidLevelUpChecksEverythingFirst) {
    const auto mine = MakeBuilding(Kind::Mine, 0, ThreeRows);
    // Leaves 999 gold, one short of row 0, while its stage 0 and 2 wood are met.
    data_->UseGold(data_->GetGold() - 999);
    data_->AddWood(2, false);
    EXPECT_TRUE(mine->CanUseLevelUp(*data_)) << "stage and wood suffice; gold is not tested";

    EXPECT_FALSE(mine->PayAndLevelUP(*data_));
    EXPECT_EQ(notices_.shown, (std::vector<std::string>{"confirm:Not enough gold"}));
    EXPECT_EQ(data_->GetGold(), 999);
    EXPECT_EQ(data_->GetWood(), 2);
    EXPECT_EQ(mine->level, 0);
    EXPECT_TRUE(data_->buildings.empty());

    data_->AddGold(1, false);
    // Now gold is exactly enough and wood is one short. The gold must stay at 1000, which shows
    // that nothing is paid before the wood has been tested.
    data_->UseWood(1);
    EXPECT_FALSE(mine->PayAndLevelUP(*data_)) << "wood short";
    EXPECT_EQ(data_->GetGold(), 1000);

    data_->AddWood(1, false);
    EXPECT_TRUE(mine->PayAndLevelUP(*data_));
    EXPECT_EQ(data_->GetGold(), 0);
    EXPECT_EQ(data_->GetWood(), 0);
    EXPECT_EQ(mine->level, 1);
    // Paying for the first level also enters the building in the saved game, whose list was empty
    // until here.
    EXPECT_EQ(data_->GetBuilding(Kind::Mine), mine);

    // Row 1 asks for stage 2, 2000 gold and 4 wood; both resources suffice, so the refusal comes
    // from the stage.
    data_->AddGold(5000, false);
    data_->AddWood(10, false);
    EXPECT_FALSE(mine->PayAndLevelUP(*data_)) << "stage 2 not reached";
    EXPECT_EQ(data_->GetGold(), 5000);
    EXPECT_EQ(data_->GetWood(), 10);
}

TEST_F(BuildingTest, RaisingAnOwnedMineCollectsItsPoolAndRestartsIt) {
    // Two free rows: a building at level 1 reads the second one, so it is not yet at its maximum
    // and costs nothing to raise.
    const auto mine = MakeBuilding(Kind::Mine, 1, {{0, 0, 0}, {0, 0, 0}});
    data_->AddBuilding(mine);
    Advance(3600);
    const int gold = data_->GetGold();
    // The pool is paid at the old level's rate, 1555 for the hour, before level 2 counts.
    EXPECT_TRUE(mine->LevelUP(*data_));
    EXPECT_EQ(data_->GetGold(), gold + 1555);
    EXPECT_EQ(mine->level, 2);
    EXPECT_EQ(mine->PoolValue(), 0);

    const auto temple = MakeBuilding(Kind::Temple, 1, {{0, 0, 0}, {0, 0, 0}});
    data_->AddBuilding(temple);
    Advance(43200);
    EXPECT_TRUE(temple->LevelUP(*data_));
    EXPECT_EQ(data_->GetPrayer(), 500 + 24);
}

TEST_F(BuildingTest, EachDeckBuildingLevelAddsADeck) {
    data_->EnsureLiveDeck();
    const auto deckBuilding = MakeBuilding(Kind::Deck, 0, ThreeRows);
    data_->AddGold(100000, true);
    // Stage 4 is what the last row asks for, so the stage blocks none of the three payments.
    data_->castle.AddReward(4, 0, 0, true);
    for (const int decks : {2, 3, 4}) {
        data_->AddWood(10, false);
        ASSERT_TRUE(deckBuilding->PayAndLevelUP(*data_));
        EXPECT_EQ(data_->Decks().size(), static_cast<std::size_t>(decks)) << "level " << deckBuilding->level;
    }
    EXPECT_TRUE(deckBuilding->IsMaxLevel());
}

TEST_F(BuildingTest, TheListHasOneBuildingPerKindOfTheGame) {
    auto none = Building::GetBuildings(nullptr);
    Finish(none);
    EXPECT_TRUE(none.Get().empty());

    const auto mine = MakeBuilding(Kind::Mine, 2);
    data_->AddBuilding(mine);
    auto task = Building::GetBuildings(data_);
    Finish(task);
    const auto list = task.Get();
    // Stops here on a wrong size, since the checks below index into the list.
    ASSERT_EQ(list.size(), 5u);
    std::vector<Kind> kinds;
    for (const auto& building : list) {
        kinds.push_back(building->kind());
    }
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Warehouse, Kind::Mine, Kind::Temple, Kind::Deck, Kind::Chat}));
    // An owned building is handed out as the same object; a kind not yet owned appears at level 0.
    EXPECT_EQ(list[1], mine);
    EXPECT_EQ(list[0]->level, 0);
    EXPECT_EQ(list[0]->GetName(), "Warehouse");
    EXPECT_EQ(list[0]->NeedLevelUpGold(), 1000);
    EXPECT_EQ(Model::PooLResourceMasters.size(), 4u);

    Building::Relese(&list, data_.get());
    for (const auto& master : Model::PooLResourceMasters) {
        EXPECT_LE(master->retainCounter, 0) << master->name;
    }
    Building::Relese(nullptr, data_.get());
}

TEST_F(BuildingTest, AKindWhoseMasterCannotLoadIsLeftOutOfTheListAndTold) {
    // Must be overwritten before GetBuildings starts, as the load reads this content. One bad
    // master costs its own entry and leaves the order of the rest intact.
    content_.Write("Assets/Model/Building/Temple.asset", "not a record");
    auto task = Building::GetBuildings(data_);
    Finish(task);
    const auto list = task.Get();
    std::vector<Kind> kinds;
    for (const auto& building : list) {
        kinds.push_back(building->kind());
    }
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Warehouse, Kind::Mine, Kind::Deck, Kind::Chat}));
    EXPECT_TRUE(log_.Contains("the Temple master cannot load"));
    Building::Relese(&list, data_.get());
}

TEST_F(BuildingTest, AMasterNamedAfterNoKindCountsAsAMine) {
    // Declared before the master is set, because the message looked for at the end is logged
    // during that call.
    const DevelopmentBuild developerLogs;
    auto master = std::make_shared<BuildingMaster>();
    master->name = "Tower";
    Building building;
    building.SetMasterNoSync(master);
    EXPECT_EQ(building.kind(), Kind::Mine);
    EXPECT_TRUE(log_.Contains("Towerの種別が見つかりません。"));
}

} // namespace
