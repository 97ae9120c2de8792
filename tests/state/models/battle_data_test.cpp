/*
 * Checks the running state of one battle: summon points for both sides, enemy groups bought with
 * them, weapon sounds, and what is released at the end. Time enters only through Refill, at half a
 * point a second, so tests reach a given balance by passing twice as many seconds. Sounds are
 * registered by weapon kind, then loaded, then played. Destroy comes last and gives back the sound
 * handles and the summoned monsters' masters.
 */
#include "state/masters/castle_master.h"
#include "state/models/battle_data.h"
#include "tests/state/build_mode.h"
#include "tests/state/models/economy_fixture.h"
#include "tests/support/scripted_random.h"
#include "tests/support/services/recording_sounds.h"

namespace {

class BattleDataTest : public EconomyTest {
protected:
    // Points after frames that each add the given seconds.
    static void Refill(BattleData& battle, float seconds, bool doublePoint = false) {
        // One call is one frame however long it is, and it refills the player and the enemy alike.
        battle.UpdatSummonPoint(seconds, doublePoint);
    }

    BattleData battle_;
};

TEST_F(BattleDataTest, PointsRefillOnePerTwoSecondsUpToTen) {
    struct Case {
        float start;
        float frame;
        bool doublePoint;
        float after;
        bool changed;
    };
    // The changed flag marks a new whole point, not just any gain: 3.9 + 0.05 stays below 4, while
    // 3.9 + 0.1 reaches it. Double points turn 1 s into a full point, and 9.9 + 0.2 is cut to 10.
    for (const Case& c : {Case{0.0f, 1.0f, false, 0.5f, false}, Case{0.0f, 1.0f, true, 1.0f, true},
                          Case{9.9f, 0.4f, false, 10.0f, true}, Case{10.0f, 0.4f, false, 10.0f, false},
                          Case{3.9f, 0.1f, false, 3.95f, false}, Case{3.9f, 0.2f, false, 4.0f, true}}) {
        BattleData battle;
        Refill(battle, c.start * 2.0f);
        // The player's points are reached by refilling, while the enemy's are set directly, so
        // both start the measured frame equal.
        battle.enemySummonPoint = c.start;
        Refill(battle, c.frame, c.doublePoint);
        EXPECT_NEAR(battle.SummonPoint(), c.after, 1e-4) << c.start << " + " << c.frame << " s";
        EXPECT_NEAR(battle.enemySummonPoint, c.after, 1e-4);
        EXPECT_EQ(battle.isChangeSummonPoint, c.changed) << c.start << " + " << c.frame << " s";
    }
}

TEST_F(BattleDataTest, ACostIsPaidOnlyInFull) {
    // 5.98 s gives 2.99 points. The refused payment must leave them untouched, so that another
    // 0.02 s completes the 3.
    Refill(battle_, 5.98f);
    EXPECT_FALSE(battle_.IsUseSummonPoint(3.0f));
    EXPECT_NEAR(battle_.SummonPoint(), 2.99f, 1e-5);
    Refill(battle_, 0.02f);
    EXPECT_TRUE(battle_.IsUseSummonPoint(3.0f));
    EXPECT_NEAR(battle_.SummonPoint(), 0.0f, 1e-5);
}

TEST_F(BattleDataTest, PointTextAndBar) {
    EXPECT_EQ(battle_.SummonPointStr(), "0.<size=18>0</size>");
    EXPECT_EQ(battle_.SummonPointBar(), 0.0f);
    // 3.96 points show as 3.9: the decimal is cut, not rounded, so the text never promises a point
    // that cannot be spent yet.
    Refill(battle_, 7.92f);
    EXPECT_EQ(battle_.SummonPointStr(), "3.<size=18>9</size>");
    // 19 s in all make 9.5 points, and the bar shows only the part towards the next point.
    Refill(battle_, 11.08f);
    EXPECT_NEAR(battle_.SummonPointBar(), 0.5f, 1e-5);
    // At the cap of 10 that part would be 0, yet the bar has to read full.
    Refill(battle_, 2.0f);
    EXPECT_EQ(battle_.SummonPointBar(), 1.0f);
    EXPECT_EQ(battle_.SummonPointStr(), "10.<size=18>0</size>");
}

TEST_F(BattleDataTest, AnEnemyGroupComesWhenItsCostIsPaid) {
    content_.Write("Assets/Model/Monster/Goblin.asset", "{}");
    support::ScriptedRandom random;
    CastleMaster free;
    // The first number is the group's cost and the one beside the link is the monster's level.
    free.monsterGroups.push_back({0, {{MasterLink<MonsterMaster>("Assets/Model/Monster/Goblin.asset"), 3}}});
    CastleMaster keep;
    keep.monsterGroups.push_back({3, {{MasterLink<MonsterMaster>("Assets/Model/Monster/Goblin.asset"), 3}}});

    Refill(battle_, 8.0f);
    random.Queue({99});
    EXPECT_FALSE(battle_.GetCreateMonster(free).has_value()) << "a group of cost 0 never comes";
    EXPECT_EQ(battle_.EnemySummonIndex(), 0);
    EXPECT_NEAR(battle_.enemySummonPoint, 4.0f, 1e-5);

    random.Queue({99});
    // Paying 3 of the 4 points leaves 1 and moves the index on. A refused call changes neither.
    const auto group = battle_.GetCreateMonster(keep);
    ASSERT_TRUE(group.has_value());
    ASSERT_EQ(group->size(), 1u);
    EXPECT_EQ(group->front()->Level(), 3);
    EXPECT_EQ(battle_.EnemySummonIndex(), 1);
    EXPECT_NEAR(battle_.enemySummonPoint, 1.0f, 1e-5);
    EXPECT_EQ(battle_.summonedMonsters, *group);

    EXPECT_FALSE(battle_.GetCreateMonster(keep).has_value()) << "1 point does not pay 3";
    EXPECT_EQ(battle_.EnemySummonIndex(), 1);
}

TEST_F(BattleDataTest, WeaponSoundsLoadOncePerKindAndPlayAtTheirVolume) {
    const DevelopmentBuild developerLogs;
    content_.Write("Assets/Model/BGM/Effect/Battle/Bow.asset",
                   R"({"clip": "Assets/Sound/Bow.wav", "volume": 0.4})");
    support::RecordingSounds sounds;
    services::Services::Install(sounds);

    battle_.AddUseBattleWeapon(Weapon::Kind::Bow);
    battle_.AddUseBattleWeapon(Weapon::Kind::Sword);
    battle_.AddUseBattleWeapon(Weapon::Kind::Bow);
    // Bow was added twice but is listed once, in the order of first use.
    EXPECT_EQ(battle_.weaponKinds, (std::vector<Weapon::Kind>{Weapon::Kind::Bow, Weapon::Kind::Sword}));
    auto load = battle_.LoadWeaponSoundEffect();
    Finish(load);
    ASSERT_EQ(battle_.loadedSoundEffects.size(), 1u) << "the sword has no effect asset";
    EXPECT_EQ(battle_.loadedSoundEffects.front()->name, "Bow");

    battle_.PlaySound(Weapon::Kind::Bow);
    battle_.PlaySound(Weapon::Kind::Sword);
    EXPECT_EQ(sounds.oneShots, (std::vector<std::pair<std::string, float>>{{"Assets/Sound/Bow.wav", 0.4f}}));
    EXPECT_TRUE(log_.Contains("Swordが見つかりません！"));

    // Holds the effect itself, so its handle can still be examined after Destroy.
    const auto effect = battle_.loadedSoundEffects.front();
    battle_.Destroy();
    EXPECT_FALSE(effect->asyncOperationHandle.has_value()) << "released at the battle's end";
}

TEST_F(BattleDataTest, TheEndReleasesTheSummonedMonstersMasters) {
    auto master = MonsterKind("Goblin");
    auto monster = std::make_shared<Monster>();
    master->reference = "Assets/Model/Monster/Goblin.asset";
    // SetMaster is given a bare name and finds the master in this pool, raising its retain count
    // to 1. Destroy must lower it exactly once.
    Model::PooLResourceMasters.push_back(master);
    auto task = monster->SetMaster(std::string("Goblin"));
    Finish(task);
    ASSERT_EQ(master->retainCounter, 1);
    battle_.AddSummonMonsters(monster);
    battle_.Destroy();
    EXPECT_EQ(master->retainCounter, 0);
}

} // namespace
