/*
 * Checks enemy castles and the stage tables that link to them: which group a castle summons, which
 * monsters are listed, how a map is held and released, and what the authoring checks report. SetUp
 * writes JSON assets to a temporary content folder, and tests reach castles by address. Links give
 * their master at once, while maps come through tasks that need the asset system's loads to be
 * completed. Where chance matters, the random draws are queued beforehand.
 */
#include "state/masters/castle_data_master.h"
#include "state/masters/castle_master.h"
#include "state/masters/map_master.h"
#include "state/masters/monster_master.h"
#include "state/models/battle_data.h"
#include "state/models/monster.h"
#include "state/text/localization.h"
#include "state/util/util.h"
#include "tests/state/build_mode.h"
#include "tests/support/captured_log.h"
#include "tests/support/fresh_run.h"
#include "tests/support/scripted_random.h"
#include "tests/support/temp_content_folder.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* KeepAddress = "Assets/Model/CastleMaster/Keep.asset";
constexpr const char* CryptAddress = "Assets/Model/CastleMaster/Crypt.asset";
constexpr const char* TowerAddress = "Assets/Model/CastleMaster/Tower.asset";

// Three monsters and three enemy castles. The keep's groups: Goblin (Normal, cost 2) at 1 with
// Dragon (SuperRare, cost 5) at 2 for 3 points; Dragon at 16 for 12 points; Dragon at 16 with Goblin
// at 5 for 4 points.
class CastleMasterTest : public ::testing::Test {
protected:
    void SetUp() override {
        content_.Write(
            "Assets/Model/Monster/Goblin.asset",
            R"({"LCName": [{"language": "English", "title": "Goblin"}], "cost": 2, "rare": "Normal",
                  "weaponKind": "Sword", "subWeaponKind": "Bow"})");
        content_.Write(
            "Assets/Model/Monster/Dragon.asset",
            R"({"LCName": [{"language": "English", "title": "Dragon"}], "cost": 5, "rare": "SuperRare",
                  "weaponKind": "CloseFire"})");
        content_.Write("Assets/Model/Monster/Imp.asset",
                       R"({"cost": 1, "rare": "Rare", "weaponKind": "Fang"})");
        content_.Write(KeepAddress, R"({
            "LCName": [{"language": "English", "title": "Old Keep"}],
            "castleLevel": 4,
            "mapReference": "Assets/Model/Map/Plain.asset",
            "monsterGroups": [
                {"useCost": 3, "monsterDatas": [{"monsterMaster": "Assets/Model/Monster/Goblin.asset", "level": 1},
                                                {"monsterMaster": "Assets/Model/Monster/Dragon.asset", "level": 2}]},
                {"useCost": 12, "monsterDatas": [{"monsterMaster": "Assets/Model/Monster/Dragon.asset"}]},
                {"useCost": 4, "monsterDatas": [{"monsterMaster": "Assets/Model/Monster/Dragon.asset"},
                                                {"monsterMaster": "Assets/Model/Monster/Goblin.asset", "level": 5}]}
            ]})");
        // Crypt names no map, which the null map result below relies on.
        content_.Write(CryptAddress, R"({"monsterGroups": [
                {"useCost": 0, "monsterDatas": [{"monsterMaster": "Assets/Model/Monster/Imp.asset"},
                                                {"monsterMaster": "Assets/Model/Monster/Dragon.asset"}]}]})");
        // The empty second row is a monster slot left unset, for the cost and authoring tests.
        content_.Write(TowerAddress, R"({"mapReference": "Assets/Model/Map/Bare.asset", "monsterGroups": [
                {"useCost": 2, "monsterDatas": [{"monsterMaster": "Assets/Model/Monster/Goblin.asset"}, {}]}]})");
        content_.Write(
            "Assets/Model/Map/Plain.asset",
            R"({"mapData": "Assets/Map/Plain.prefab", "musicAssetReference": "Assets/Model/BGM/Plain.asset"})");
        // Bare has no mapData and names a music asset that is never written, so it earns two
        // alerts in the authoring checks.
        content_.Write("Assets/Model/Map/Bare.asset",
                       R"({"musicAssetReference": "Assets/Model/BGM/None.asset"})");
        content_.Write("Assets/Model/BGM/Plain.asset", R"({"volume": 0.5})");
        Localization::SetCurrentLanguage(Language::English);
    }

    static std::shared_ptr<CastleMaster> Castle(const char* address) {
        return MasterLink<CastleMaster>(address).Get();
    }
    template <class T> T Finish(engine::Task<T>& task) {
        // Bounded so that a stuck load fails the test instead of hanging it.
        for (int frame = 0; frame < 20 && !task.IsDone(); ++frame) {
            content_.Assets().CompleteDue();
        }
        // Not an ASSERT, because those can be used only in functions that return void.
        EXPECT_TRUE(task.IsDone());
        return task.Get();
    }
    static std::vector<std::string> Names(const std::vector<std::shared_ptr<MonsterMaster>>& masters) {
        std::vector<std::string> names;
        for (const auto& master : masters) {
            names.push_back(master->name);
        }
        return names;
    }
    static CastleDataMaster::CastleLevel Row(int level, const char* address) {
        CastleDataMaster::CastleLevel row;
        row.level = level;
        row.castleMaster = MasterLink<CastleMaster>(address);
        return row;
    }

    support::TempContentFolder content_;
    support::CapturedLog log_;
    support::FreshRun run_;
};

struct Summoned {
    std::string name;
    int level;
    friend bool operator==(const Summoned&, const Summoned&) = default;
    // Lets a failed comparison print entries such as Goblin@5.
    friend std::ostream& operator<<(std::ostream& out, const Summoned& s) {
        return out << s.name << "@" << s.level;
    }
};

std::vector<Summoned> Summary(const CastleMaster::CreatedGroup& group) {
    std::vector<Summoned> summary;
    // A missing group gives an empty summary just as an empty group would, so tests that care
    // about the difference check has_value themselves.
    for (const auto& monster : group.second.value_or(std::vector<std::shared_ptr<Monster>>{})) {
        summary.push_back({monster->Master()->name, monster->Level()});
    }
    return summary;
}

TEST_F(CastleMasterTest, TheGroupAtTheCursorComesWhenAffordableAndTheQuarterDrawAllows) {
    const auto keep = Castle(KeepAddress);
    ASSERT_NE(keep, nullptr);
    support::ScriptedRandom random;

    // A group comes when the draw is 75 or more, so 75 is the lowest draw that succeeds and 74 the
    // highest that waits.
    random.Queue({75});
    auto created = keep->CreateMonster(5, 10);
    // The cursor wraps: 5 modulo 3 is index 2, whose cost of 4 is returned as the points spent.
    EXPECT_EQ(created.first, 4) << "cursor 5 of three groups is the third";
    // The Dragon row gives no level and takes the default of 16, lowered by 3 to 13. Goblin is
    // Normal and keeps its 5.
    EXPECT_EQ(Summary(created), (std::vector<Summoned>{{"Dragon", 13}, {"Goblin", 5}}));

    random.Queue({99});
    // Exactly 3 points pay for a cost of 3. Dragon at 2 would fall to -1 and is raised to 1.
    created = keep->CreateMonster(0, 3);
    EXPECT_EQ(created.first, 3);
    EXPECT_EQ(Summary(created), (std::vector<Summoned>{{"Goblin", 1}, {"Dragon", 1}}))
        << "a super-rare row summons 3 levels lower, at least 1";

    random.Queue({74});
    created = keep->CreateMonster(0, 10);
    EXPECT_EQ(created.first, 0);
    EXPECT_FALSE(created.second.has_value()) << "three attempts in four wait";

    const auto draws = random.Draws().size();
    // Costs are 3 against 2 points, 12 against 10, and 12 against 11, since cursor 4 wraps to
    // index 1. No draw is queued for these calls.
    for (const auto& [cursor, points] : {std::pair{0, 2}, std::pair{1, 10}, std::pair{4, 11}}) {
        created = keep->CreateMonster(cursor, points);
        EXPECT_EQ(created.first, 0);
        EXPECT_FALSE(created.second.has_value());
    }
    EXPECT_EQ(random.Draws().size(), draws) << "an unaffordable group draws nothing";
    EXPECT_EQ(random.Draws().front(), (support::ScriptedRandom::Draw{0, 100}));

    // With no groups there is nothing for the cursor to wrap around, so this case must return
    // before choosing one.
    const CastleMaster empty;
    EXPECT_FALSE(empty.CreateMonster(0, 10).second.has_value());
}

TEST_F(CastleMasterTest, MonstersMetSoFarAreListedOnceInFirstSeenOrder) {
    EXPECT_EQ(Names(Castle(KeepAddress)->GetUseMonsterMasters()),
              (std::vector<std::string>{"Goblin", "Dragon"}));

    CastleDataMaster tables;
    tables.enemyCastleLevels = {Row(0, KeepAddress), Row(2, TowerAddress)};
    tables.enemyCastleLevels3 = {Row(0, CryptAddress)};
    // The argument is the highest stage reached, so Tower at stage 2 is left out. Keep gives
    // Goblin and Dragon; Crypt, in the third table, adds Imp, and its Dragon is already listed.
    EXPECT_EQ(Names(tables.GetAllMonsterMasters(0)), (std::vector<std::string>{"Goblin", "Dragon", "Imp"}));
    // Even the stage 0 rows lie above -1.
    EXPECT_EQ(Names(tables.GetAllMonsterMasters(-1)), std::vector<std::string>{});
    // Reversed rows show that neither the list nor the maximum stage relies on sorted tables:
    // Tower is read first, its unset slot is skipped, and the maximum of 2 comes from the first
    // row.
    tables.enemyCastleLevels = {Row(2, TowerAddress), Row(0, KeepAddress)};
    EXPECT_EQ(Names(tables.GetAllMonsterMasters(5)), (std::vector<std::string>{"Goblin", "Dragon", "Imp"}));
    EXPECT_EQ(tables.MaxEnemyLevel(), 2);
    // The groups are pointers to the tables themselves, not copies; index 2 is the third table.
    EXPECT_EQ(tables.AllCastleGroup().at(2), &tables.enemyCastleLevels3);
}

TEST_F(CastleMasterTest, WeaponsAndMonstersOfTheCastle) {
    const auto keep = Castle(KeepAddress);
    BattleData battleData;
    keep->LoadWeapon(battleData);
    // Goblin brings Sword and Bow, Dragon brings CloseFire. Both appear in several groups, yet
    // each kind is added once.
    EXPECT_EQ(battleData.weaponKinds,
              (std::vector<Weapon::Kind>{Weapon::Kind::Sword, Weapon::Kind::Bow, Weapon::Kind::CloseFire}));
    EXPECT_TRUE(keep->IsSetMonster("Dragon"));
    EXPECT_FALSE(keep->IsSetMonster("Imp"));
    EXPECT_EQ(keep->GetName(), "Old Keep");
    EXPECT_EQ(keep->castleLevel, 4);
}

TEST_F(CastleMasterTest, TheMapIsKeptUntilReleased) {
    const auto keep = Castle(KeepAddress);
    auto first = keep->GetMapData();
    const auto map = Finish(first);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->mapData, "Assets/Map/Plain.prefab");
    EXPECT_EQ(map->musicAssetReference.address, "Assets/Model/BGM/Plain.asset");
    auto again = keep->GetMapData();
    // The castle still holds its map, so the task is finished without completing any load.
    EXPECT_TRUE(again.IsDone()) << "no second load";
    EXPECT_EQ(again.Get(), map);

    keep->DestroyMapData();
    EXPECT_EQ(keep->_mapMaster, nullptr);
    // The castle has already released the map's assets, so a second release finds nothing to do
    // and returns false.
    EXPECT_FALSE(map->DestroyAddressableAssets()) << "released once";
    auto reload = keep->GetMapData();
    // The test still owns the old map, so its address cannot be reused and a different pointer
    // proves a new load.
    EXPECT_NE(Finish(reload), map);
    keep->DestroyMapData();

    auto none = Castle(CryptAddress)->GetMapData();
    // A castle without a map reference finishes with null rather than failing.
    EXPECT_EQ(Finish(none), nullptr);
    MapMaster unloaded;
    EXPECT_FALSE(unloaded.DestroyAddressableAssets());
}

TEST_F(CastleMasterTest, AuthoringLabelsAndCosts) {
    const auto keep = Castle(KeepAddress);
    EXPECT_EQ(keep->NameString(), "名前 - Old Keep");
    // Counts monster rows over the three groups: 2 + 1 + 2 = 5.
    EXPECT_EQ(keep->_showMonsterName(), "出現する敵グループ - 5体");
    EXPECT_EQ(CastleMaster()._showMonsterName(), "出現する敵グループ");
    // The bracketed number is the summed monster cost, Goblin 2 plus Dragon 5, and not the
    // authored useCost of 3.
    EXPECT_EQ(keep->monsterGroups[0]._groupName(), "敵グループ[7]");
    EXPECT_EQ(CastleMaster::MonsterGroup()._groupName(), "敵グループ");
    EXPECT_EQ(keep->monsterGroups[0].monsterDatas[1].monsterName(), "[SuperRare]Dragon");
    EXPECT_EQ(CastleMaster::MonsterData().monsterName(), "未設定");
    EXPECT_EQ(CastleMaster::MonsterData().level, 16);

    // Replaces the authored useCost with the sum of the monsters' costs: the second group goes
    // from 12 to 5, the third from 4 to 5 + 2 = 7.
    keep->_setCost();
    const auto tower = Castle(TowerAddress);
    tower->_setCost();
    EXPECT_EQ(keep->monsterGroups[1].useCost, 5);
    EXPECT_EQ(keep->monsterGroups[2].useCost, 7);
    EXPECT_EQ(tower->monsterGroups[0].useCost, 2) << "a row without a monster costs nothing";
}

TEST_F(CastleMasterTest, StageRowsAreAppendedAfterTheLast) {
    CastleDataMaster tables;
    tables.enemyCastleLevels = {Row(3, KeepAddress)};
    tables._AddEnemyCastle();
    ASSERT_EQ(tables.enemyCastleLevels.size(), 2u);
    // The new row takes the last row's stage plus one, 3 + 1 = 4.
    EXPECT_EQ(tables.enemyCastleLevels[1].level, 4);
    tables._AddEnemyCastle2();
    EXPECT_TRUE(tables.enemyCastleLevels2.empty()) << "an empty table has no last row";
}

TEST_F(CastleMasterTest, AMapCheckInFlightKeepsItsTablesAlive) {
    auto tables = std::make_shared<CastleDataMaster>();
    // Watches the tables without keeping them alive.
    const std::weak_ptr<CastleDataMaster> watch = tables;
    tables->MapCheck(Row(0, KeepAddress));
    // Drops the test's own reference, leaving the running check as the remaining owner.
    tables.reset();
    EXPECT_FALSE(watch.expired()) << "the pending check still records the map it tests";
    for (int frame = 0; frame < 20 && !watch.expired(); ++frame) {
        content_.Assets().CompleteDue();
    }
    EXPECT_TRUE(watch.expired()) << "and lets go once it ends";
}

TEST_F(CastleMasterTest, DevelopmentChecksReportAuthoringProblems) {
    DevelopmentBuild development;
    std::vector<std::string> alerts;
    // The hook refers to the local alerts vector, so it is removed again before the test ends.
    Util::SetErrorAlertHook([&](const std::string& message) { alerts.push_back(message); });
    CastleDataMaster tables;
    tables.enemyCastleLevels = {Row(0, KeepAddress), Row(1, TowerAddress), Row(2, KeepAddress)};
    tables.enemyCastleLevels2 = {Row(0, CryptAddress), Row(3, CryptAddress)};

    auto check = tables.DebugCode();
    // There is no early exit, so loads still pending after the walk is done get completed too.
    for (int frame = 0; frame < 40; ++frame) {
        content_.Assets().CompleteDue();
    }
    ASSERT_TRUE(check.IsDone());
    check.Get();
    Util::SetErrorAlertHook(nullptr);

    // Keep is reported for both of its rows: its Dragon group costs 5 but has a useCost of 12,
    // over the limit of 10. Tower is reported for its unset slot and Crypt for a second stage 0,
    // which ends the walk before the stage 3 row. The two alerts for Bare come last.
    const std::vector<std::string> expected = {
        "[城番号=Keep]の敵グループ[5]のコストが10を超えてます。", "Towerのモンスターが設定されていません。",
        "[城番号=Keep]の敵グループ[5]のコストが10を超えてます。", "Cryptのレベルが0に設定されています。",
        "Map:Bare にマップデータが設定されていません。",          "Map:Bareの音楽データが不正です。",
    };
    EXPECT_EQ(alerts, expected) << "the walk ends at the second stage-0 row; each map is checked once";
    // Keep appears twice in the walk but Plain is recorded once; Crypt has no map to record.
    EXPECT_EQ(tables.checkedMapNames, (std::vector<std::string>{"Plain", "Bare"}));
    EXPECT_EQ(Castle(CryptAddress)->DebugMonsterAssetsNames(), (std::vector<std::string>{"Imp", "Dragon"}));
}

} // namespace
