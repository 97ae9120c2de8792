/*
 * Checks whom a weapon hurts, how often and how much: castle shots, bows, rays, areas, plain
 * blows, sub weapons and death bombs. The tests place units that do not move, mostly start the
 * weapon themselves through Play or CauseDamage, step the pump and count the records in hits_ by
 * the target's name. Units also attack on their own, so the short ranges set in Armed and the
 * sensor callbacks removed in the projectile tests keep such attacks out of the counts.
 */
#include "battle/sensors/target_sensor.h"
#include "engine/anim/sprite_animator.h"
#include "tests/battle/battle_fixture.h"

namespace {

class WeaponTest : public BattleTest {
protected:
    // Search and attack ranges of 1 keep units placed a few units apart from fighting each other.
    // Tests that need a longer reach raise it afterwards.
    std::shared_ptr<MonsterMaster> Armed(const std::string& name, Weapon::Kind kind, bool ranged = false) {
        auto master = Master(name);
        master->ability.moveSpeed = 0;
        master->ability.searchRange = 1;
        master->ability.attackRange = 1;
        master->weaponKind = kind;
        master->isRange = ranged;
        return master;
    }
    MonsterCoreAnimation& Dummy(const std::string& name, CastleCoreAnimation& goal, engine::Vector3 at) {
        return Spawn(Armed(name, Weapon::Kind::Sword), goal, at);
    }
    // Hits are told apart by name alone, so units whose hits are counted separately need different
    // names.
    int HitsOn(const std::string& target) const {
        return static_cast<int>(std::count_if(hits_.begin(), hits_.end(),
                                              [&](const HitRecord& hit) { return hit.target == target; }));
    }
};

TEST_F(WeaponTest, ACastleShotHitsNearItsTargetAndEndsPastSeventeenUnitsOrWhenTheTargetDies) {
    Settle();
    // The castle has one weapon object, which is played again for each case. It therefore has to
    // be inactive at the end of every case, whether it hit, went too far or lost its target.
    WeaponCoreAnimation& shot = *enemy_->weaponAnimator;
    const struct {
        const char* name;
        engine::Vector3 at;
        bool killInFlight;
        int expectedHits;
    } cases[] = {{"in reach", {0, 5, 0}, false, 1},
                 {"beyond 17 units", {0, -12, 0}, false, 0},
                 {"target dies in flight", {0, 4, 0}, true, 0}};
    for (const auto& c : cases) {
        hits_.clear();
        MonsterCoreAnimation& target = Dummy(c.name, *enemy_, c.at);
        Settle();
        shot.Play(&target, std::nullopt);
        pump_.Step(5);
        if (c.killInFlight) {
            // Only the hit points go. The object stays in the world, so the shot has to notice the
            // death itself.
            target.hp = 0;
        }
        pump_.Step(40);
        EXPECT_EQ(HitsOn(c.name), c.expectedHits) << c.name;
        EXPECT_FALSE(shot.GetGameObject().ActiveSelf()) << c.name;
        pump_.GetWorld().Destroy(target.GetGameObject());
        pump_.Step();
    }
}

TEST_F(WeaponTest, AProjectileExpiresAfterTwoSecondsAndOnlyARangedOwnersFliesOnToALostTarget) {
    // 128 frames are 2 s at 64 a second. In the second case the target dies just before the tenth
    // step, so the shot is active for about 10 frames. One frame either way is allowed.
    const struct {
        const char* name;
        bool ranged;
        int attackSpeed;
        bool killInFlight;
        int framesActive;
    } cases[] = {{"slow shot expires at 2 s", false, 30, false, 128},
                 {"lost target ends a plain shot", false, 30, true, 10},
                 {"lost target: a ranged shot flies on to 2 s", true, 30, true, 128}};
    for (const auto& c : cases) {
        auto archer = Armed(c.name, Weapon::Kind::Bow, c.ranged);
        // A larger attackSpeed makes a slower shot: at 30 it does not cover three units within its
        // 2 s, while at 10, in the test of the ranged shot, it covers four within 1 s.
        archer->ability.attackSpeed = c.attackSpeed;
        archer->ability.attackRange = 50;
        MonsterCoreAnimation& owner = Spawn(archer, *player_, {20, 0, 0});
        MonsterCoreAnimation& target = Dummy("Target", *enemy_, {20, 3, 0});
        Settle();
        // Without its callback the reach sensor cannot start an attack, so the one shot played
        // below is the only one.
        owner.attackSensor->callback = nullptr;
        WeaponCoreAnimation& shot = *owner.weaponAnimator;
        shot.Play(&target, std::nullopt);
        int active = 0;
        // Running well past 128 frames makes a shot that fails to expire show up in the count.
        for (int frame = 0; frame < 200; ++frame) {
            if (frame == 9 && c.killInFlight) {
                target.hp = 0;
            }
            pump_.Step();
            active += shot.GetGameObject().ActiveSelf() ? 1 : 0;
        }
        EXPECT_NEAR(active, c.framesActive, 1) << c.name;
        EXPECT_EQ(HitsOn("Target"), 0) << c.name;
        pump_.GetWorld().Destroy(owner.GetGameObject());
        pump_.GetWorld().Destroy(target.GetGameObject());
        pump_.Step();
    }
}

TEST_F(WeaponTest, ARangedShotDamagesWhatItTouchedOnTheWayWhenItArrives) {
    auto archer = Armed("Archer", Weapon::Kind::Bow, true);
    archer->ability.attackSpeed = 10;
    archer->ability.attackRange = 50;
    MonsterCoreAnimation& owner = Spawn(archer, *player_, {20, 0, 0});
    MonsterCoreAnimation& target = Dummy("Target", *enemy_, {20, 4, 0});
    // Friend, OnTheWay and Target stand on one line at 1, 2 and 4 units from the archer. The shot
    // passes the friend as well, so it is spared for its side and not for its place.
    Dummy("OnTheWay", *enemy_, {20, 2, 0});
    Dummy("Friend", *player_, {20, 1, 0});
    Settle();
    owner.attackSensor->callback = nullptr;
    owner.weaponAnimator->Play(&target, std::nullopt);
    pump_.Step(64);
    EXPECT_EQ(HitsOn("Target"), 1);
    EXPECT_EQ(HitsOn("OnTheWay"), 1);
    EXPECT_EQ(HitsOn("Friend"), 0);
}

TEST_F(WeaponTest, ARayHitsEveryEnemyItTouchesOnceAndTheOwnersGoalCastleAsItPasses) {
    auto laser = Armed("Laser", Weapon::Kind::RainbowLaser, true);
    // The range of 100 carries the ray on past its target, so it also reaches the second enemy and
    // the castle behind them.
    laser->ability.attackPenetratingRange = 100;
    laser->ability.attackSpeed = 10;
    MonsterCoreAnimation& owner = Spawn(laser, *enemy_, {0, 5, 0});
    MonsterCoreAnimation& first = Dummy("First", *player_, {0, 7, 0});
    Dummy("Second", *player_, {0, 8, 0});
    Settle();
    // Set on purpose: the damage below must still be the plain amount for each record, the
    // castle's included.
    owner.weaponAnimator->doubleDamage = true;
    owner.weaponAnimator->Play(&first, std::nullopt);
    pump_.Step(80);
    EXPECT_EQ(HitsOn("First"), 1);
    EXPECT_EQ(HitsOn("Second"), 1);
    EXPECT_EQ(HitsOn("EnemyCastle"), 1);
    for (const HitRecord& hit : hits_) {
        EXPECT_EQ(hit.damage, owner.Monster()->Damage(0)) << "a ray's touches are never doubled";
    }
}

TEST_F(WeaponTest, AnAreaHitsWhatItsBoundsOverlapNotOnlyWhatItsCircleReaches) {
    MonsterCoreAnimation& owner = Spawn(Armed("Axeman", Weapon::Kind::Axe, true), *enemy_, {0, 0, 0});
    // Outside the 1.5 circle on the diagonal, but inside its bounds.
    MonsterCoreAnimation& corner = Dummy("Corner", *player_, {1.6f, 1.6f, 0});
    // Nearer to the axeman than Corner, 2.0 against about 2.26, and yet missed. On the axis its
    // bounds stay clear of the area's, while Corner's overlap them on the diagonal.
    Dummy("Beside", *player_, {2.0f, 0, 0});
    Dummy("Friend", *enemy_, {0.5f, 0, 0});
    Settle();
    owner.weaponAnimator->Play(&corner, std::nullopt);
    pump_.Step(64);
    EXPECT_EQ(HitsOn("Corner"), 1);
    EXPECT_EQ(HitsOn("Beside"), 0);
    EXPECT_EQ(HitsOn("Friend"), 0);
}

TEST_F(WeaponTest, CauseDamageFollowsItsTableForOwnerWeaponAndSubWeapon) {
    // The factor multiplies the owner's base damage, and doubleKept tells whether the doubling is
    // still pending afterwards. It is spent by a doubled blow and also when a sub weapon takes
    // over, although that one deals the plain amount. Where nothing is attacked it stays.
    const struct {
        const char* name;
        bool ranged;
        Weapon::Kind main;
        Weapon::Kind sub;
        int expectedTargetDamageFactor;
        bool doubleKept;
    } cases[] = {
        {"plain melee: the target, doubled", false, Weapon::Kind::Sword, Weapon::Kind::None, 2, false},
        {"ranged bomb without a sub weapon: nothing", true, Weapon::Kind::LongBomb, Weapon::Kind::None, 0,
         true},
        {"with a sub weapon: the sub weapon attacks there", true, Weapon::Kind::LongBomb, Weapon::Kind::Fire,
         1, false}};
    for (const auto& c : cases) {
        hits_.clear();
        auto master = Armed(c.name, c.main, c.ranged);
        master->subWeaponKind = c.sub;
        MonsterCoreAnimation& owner = Spawn(master, *enemy_, {0, 0, 0});
        MonsterCoreAnimation& target = Dummy("Target", *player_, {0.5f, 0, 0});
        Settle();
        WeaponCoreAnimation& weapon = *owner.weaponAnimator;
        // Target and doubling are set by hand and CauseDamage is called directly, so no flight or
        // swing has to come first.
        weapon.target = &target;
        weapon.doubleDamage = true;
        weapon.CauseDamage();
        // A sub weapon's damage does not come from the call itself, so it gets a second to land.
        pump_.Step(64);
        const int base = owner.Monster()->Damage(0);
        const int dealt = HitsOn("Target") > 0 ? hits_.front().damage : 0;
        EXPECT_EQ(dealt, base * c.expectedTargetDamageFactor) << c.name;
        EXPECT_EQ(weapon.doubleDamage, c.doubleKept) << c.name;
        pump_.GetWorld().Destroy(owner.GetGameObject());
        pump_.GetWorld().Destroy(target.GetGameObject());
        pump_.Step();
    }
}

TEST_F(WeaponTest, ATargetOnItsOwnerGetsNoOffsetAndAnAttackSpeedOfZeroPlaysAtSpeedOne) {
    auto still = Armed("Still", Weapon::Kind::Sword);
    still->ability.attackSpeed = 0;
    MonsterCoreAnimation& owner = Spawn(still, *enemy_, {1, 1, 0});
    MonsterCoreAnimation& target = Dummy("Onto", *player_, {1, 1, 0});
    Settle();
    // With both units on the same spot there is no direction to aim in. The result has to be the
    // owner's own position and a zero vector, not the outcome of dividing by a length of zero.
    const auto [point, direction] = owner.weaponAnimator->GetWeaponPosition(target);
    EXPECT_EQ(point, (engine::Vector3{1, 1, 0}));
    EXPECT_EQ(direction, (engine::Vector2{0, 0}));
    owner.weaponAnimator->Play(&target, std::nullopt);
    const auto* animator = owner.weaponAnimator->GetGameObject().GetComponent<engine::anim::SpriteAnimator>();
    // An attack speed of zero must not stop the animation, so the animator falls back to 1.
    EXPECT_EQ(animator->GetFloat("Speed"), 1.0f);
}

TEST_F(WeaponTest, ADeathBombDropsWaitsItsFuseAndHitsEnemiesButNoUnitWithoutAGoal) {
    auto bomber = Armed("Bomber", Weapon::Kind::Sword);
    bomber->ability.deathBombTime = 3;
    bomber->ability.deathDamage = 30;
    MonsterCoreAnimation& unit = Spawn(bomber, *enemy_, {0, 0, 0});
    Dummy("Enemy", *player_, {1, 0, 0});
    Dummy("Friend", *enemy_, {-1, 0, 0});
    // Built by hand because Spawn needs a goal castle. The null goal passed to Init leaves the
    // unit on neither side, like one whose fade has not ended.
    MonsterCoreAnimation& goalless = *battle::BattleObjectBuilder::MakeUnit(*units_, UnitTemplate, {0, 1, 0});
    goalless.Init(context_, Monster::Create(Master("Fading")), weapons_, "", "", nullptr, {}).Forget();
    Settle();
    unit.Damaged(unit.hp);
    // Both stay at -1 until the event is seen, so a bomb that never drops fails the assertion
    // below instead of giving a false interval.
    int placed = -1;
    int exploded = -1;
    // Gives up after 8 s. The loop notes the first frame in which the dropped bomb exists and ends
    // with the first hit on the enemy.
    for (int frame = 0; frame < 64 * 8 && exploded < 0; ++frame) {
        pump_.Step();
        if (placed < 0 && pump_.GetWorld().Find("SetDeathBomb") != nullptr) {
            placed = frame;
        }
        if (HitsOn("Enemy") > 0) {
            exploded = frame;
        }
    }
    // The interval is compared in frames: 3.9 s at 64 a second are 249.6, with three frames
    // allowed either way.
    ASSERT_GE(placed, 0);
    // 0.1 s drop + 3 s fuse + 0.8 s, and the frame the explosion's master takes to load.
    EXPECT_NEAR(exploded - placed, (0.1 + 3 + 0.8) * 64, 3);
    EXPECT_EQ(HitsOn("Friend"), 0);
    EXPECT_EQ(HitsOn("Fading"), 0) << "a unit without a goal is nobody's target";
    EXPECT_EQ(hits_.back().damage, 30);
    pump_.Step(64);
    EXPECT_EQ(pump_.GetWorld().Find("DeathBomb"), nullptr) << "removed 0.3 s after the blast";
}

} // namespace
