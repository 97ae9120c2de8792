/*
 * Follows single units through set-up, attack, damage, dash, summoning and death. Most tests spawn
 * units that cannot walk, step the pump a counted number of frames, and then read the unit's
 * fields or the recorded hits and effects. Units that may die are watched through an engine::Ref,
 * which turns false once the object is gone. Several tests interrupt a set-up or a death half-way,
 * by a killing hit or by the end of the battle, and check that the late part does no harm.
 */
#include "battle/sensors/target_sensor.h"
#include "engine/drawing/sprite_renderer.h"
#include "state/masters/master_link.h"
#include "tests/battle/battle_fixture.h"
#include "tests/state/build_mode.h"

namespace {

class MonsterUnitTest : public BattleTest {
protected:
    // With no speed a unit stays where it was placed, so distances hold for the whole test.
    std::shared_ptr<MonsterMaster> Standing(const std::string& name) {
        auto master = Master(name);
        master->ability.moveSpeed = 0;
        return master;
    }
};

TEST_F(MonsterUnitTest, TheFirstAttackStartsOnTheSecondStepAfterTheReachReportAndMeleeLandsAtSixtyPercent) {
    MonsterCoreAnimation& fighter = Spawn(Standing("Fighter"), *enemy_, {0, 0, 0});
    Spawn(Standing("Victim"), *player_, {0.8f, 0, 0});
    int reportFrame = -1;
    int attackFrame = -1;
    int hitFrame = -1;
    // Notes the first frame of each of three events and stops at the first hit. The limit of 80
    // frames ends the loop if no hit comes.
    for (int frame = 0; frame < 80 && hitFrame < 0; ++frame) {
        pump_.Step();
        if (reportFrame < 0 && fighter.action == MonsterCoreAnimation::Action::AttackTarget) {
            reportFrame = frame;
        }
        if (attackFrame < 0 && fighter.attackCount >= 1) {
            attackFrame = frame;
        }
        if (hitFrame < 0 && !hits_.empty()) {
            hitFrame = frame;
        }
    }
    // Without a report the frame would still be -1 and the differences below would mean nothing.
    ASSERT_GE(reportFrame, 0);
    EXPECT_EQ(attackFrame - reportFrame, 2);
    // Attack time 0.8 s x 9 / 10 = 0.72 s; 60 % of it is 0.432 s, the 28th frame at 1/64 s.
    EXPECT_EQ(hitFrame - attackFrame, 28);
    ASSERT_FALSE(hits_.empty());
    EXPECT_EQ(hits_[0].target, "Victim");
    EXPECT_EQ(hits_[0].damage, fighter.Monster()->Damage(0));
    // The attack takes 0.72 s, which leaves 0.1 s of idling after it.
    EXPECT_FLOAT_EQ(fighter.AttackAndAfterIdleTime(), 0.82f);
}

// A first hit is held back until its flashes end, and a hit that arrives meanwhile is taken off at
// once. With hits of 10 and 7 the unit therefore goes from full to full - 7 and then to full - 17.
TEST_F(MonsterUnitTest, AUnitLosesTheHitPointsOfAHitOnlyAfterItsTwoFlashes) {
    MonsterCoreAnimation& unit = Spawn(Standing("Target"), *player_, {5, 0, 0});
    Settle();
    const int full = unit.hp;
    auto& renderer = *unit.GetGameObject().GetComponent<engine::drawing::SpriteRenderer>();
    const std::string frame = renderer.sprite;
    unit.Damaged(10);
    EXPECT_EQ(renderer.sprite, "DamageColor") << "the flash sprite through the mask of the frame";
    EXPECT_EQ(renderer.maskInteraction, engine::drawing::SpriteMaskInteraction::VisibleInsideMask);
    pump_.Step(5);
    EXPECT_EQ(renderer.sprite, frame) << "between the two flashes";
    EXPECT_EQ(unit.hp, full) << "still flashing";
    unit.Damaged(7);
    EXPECT_EQ(unit.hp, full - 7) << "a hit during the flashes is subtracted at once";
    pump_.Step(10);
    EXPECT_EQ(unit.hp, full - 17);
}

TEST_F(MonsterUnitTest, ASelfDestructingUnitAttacksOnceThenKillsItselfAndItsDeathActionsRunOnce) {
    auto bomber = Standing("Bomber");
    bomber->selfDestruct = true;
    // An unusual damage value, so the rupture can be picked out of the recorded hits.
    bomber->ability.deathRuptureDamage = 40;
    MonsterCoreAnimation& unit = Spawn(bomber, *enemy_, {0, 0, 0});
    Spawn(Standing("Victim"), *player_, {0.8f, 0, 0});
    const engine::Ref<MonsterCoreAnimation> ref(unit);
    pump_.Step(200);
    EXPECT_FALSE(ref) << "dead and gone";
    int ruptures = 0;
    int melee = 0;
    for (const HitRecord& hit : hits_) {
        // Each comparison adds 0 or 1. A rupture has no source object and so an empty source name,
        // while the weapon hit carries the name of the bomber.
        ruptures += hit.source.empty() && hit.damage == 40;
        melee += hit.source == "Bomber";
    }
    EXPECT_EQ(melee, 1);
    EXPECT_EQ(ruptures, 1) << "one rupture hits the victim";
    EXPECT_EQ(std::count(effects_.begin(), effects_.end(), "Prefabs/Effect/Death"), 1);
}

// The same walk is timed with and without the right to dash. Both units start far enough from the
// player's castle at y = -10 to be still on their way when the last distance is measured.
TEST_F(MonsterUnitTest, AUnitThatMayDashMovesTwiceAsFastAfterWalkingThreeAndAHalfSeconds) {
    for (const bool dashes : {true, false}) {
        auto runner = Master(dashes ? "Runner" : "Walker");
        runner->isUseDash = dashes;
        MonsterCoreAnimation& unit = Spawn(runner, *player_, {0, dashes ? 8.0f : 4.0f, 0});
        // 220 frames are just under 3.5 s, and the 8 that follow bring the walk to 228 frames,
        // just over it.
        pump_.Step(3 * 64 + 28);
        EXPECT_FALSE(unit.isDash) << "3.45 s";
        pump_.Step(8);
        EXPECT_EQ(unit.isDash, dashes) << "3.58 s";
        const float before = unit.Position2D().y;
        // Over 64 frames, one second, the distance covered equals the speed: 2 for the dashing
        // unit, 1 for the walking one.
        pump_.Step(64);
        EXPECT_NEAR(before - unit.Position2D().y, dashes ? 2.0f : 1.0f, 0.02f) << dashes;
    }
}

TEST_F(MonsterUnitTest, ASummonerCallsFirstAfterItsInitialWaitThenOnEveryPeriodAndNeverWithoutAPeriod) {
    DevelopmentBuild developerLogs;
    std::vector<int> callFrames;
    int frame = 0;
    // Subscribed before any unit is spawned, so no call can be missed. The handler reads frame by
    // reference and so notes the frame being stepped.
    context_->SummonMonster().Subscribe(stepper_->OwnerLifetime(),
                                        [&](MonsterCoreAnimation* const&) { callFrames.push_back(frame); });
    auto summoner = Standing("Summoner");
    summoner->summonMonster = MasterLink<MonsterMaster>("Assets/Model/Monster/Goblin.asset");
    Spawn(summoner, *player_, {5, 0, 0});
    auto broken = Standing("Broken");
    broken->summonMonster = MasterLink<MonsterMaster>("Assets/Model/Monster/Goblin.asset");
    // A period of 0 must mean no summoning, not a call on each frame. The exact count of three
    // calls below also shows that this unit adds none.
    broken->summonTime = 0;
    MonsterCoreAnimation& brokenUnit = Spawn(broken, *player_, {-5, 0, 0});
    // 17 s take in the calls at about 2, 9 and 16 s and end before the next one at 23 s.
    for (; frame < 64 * 17; ++frame) {
        pump_.Step();
    }
    // Set up on the first frame; 5 s of 7 already counted: 2 s, then 9 s and 16 s.
    ASSERT_EQ(callFrames.size(), 3u);
    // The first call may shift by a frame or two with the set-up; the gaps between calls must be
    // exactly 7 x 64 = 448 frames.
    EXPECT_NEAR(callFrames[0], 2 * 64, 2);
    EXPECT_EQ(callFrames[1] - callFrames[0], 7 * 64);
    EXPECT_EQ(callFrames[2] - callFrames[1], 7 * 64);
    EXPECT_FALSE(brokenUnit.SummonsPeriodically());
    const auto debug = log_.Texts(engine::LogLevel::Debug);
    EXPECT_TRUE(std::any_of(debug.begin(), debug.end(), [](const std::string& line) {
        return line.find("Broken") != std::string::npos;
    }));
}

TEST_F(MonsterUnitTest, ADyingUnitFadesOutOverItsLastSecondAndThenGoes) {
    MonsterCoreAnimation& unit = Spawn(Standing("Dying"), *player_, {5, 0, 0});
    auto& picture = *unit.GetGameObject().GetComponent<engine::drawing::SpriteRenderer>();
    picture.sprite = "Dying";
    Settle();
    const engine::Ref<MonsterCoreAnimation> ref(unit);
    unit.Damaged(unit.hp);
    // Its two flashes take about 0.15 s; then the fade.
    pump_.Step(10 + 32);
    ASSERT_TRUE(ref);
    EXPECT_FALSE(unit.IsAlive());
    EXPECT_NEAR(picture.color.a, 0.5f, 0.05f) << "half-way through its fade";
    // In all 82 frames, 1.28 s, have passed since the hit, more than the flashes and the 1 s fade
    // together.
    pump_.Step(40);
    EXPECT_FALSE(ref);
}

TEST_F(MonsterUnitTest, AUnitKilledDuringItsSetUpStaysDead) {
    // The latency has to be set before Spawn, because the load starts with the unit's set-up.
    content_.Assets().SetLatencyFrames("Assets/Model/Weapon/Sword.asset", 30);
    MonsterCoreAnimation& unit = Spawn(Standing("Fragile"), *player_, {5, 0, 0});
    EXPECT_EQ(unit.hp, unit.Monster()->HP(0)) << "its hit points come before its weapon";
    unit.Damaged(unit.hp);
    const engine::Ref<MonsterCoreAnimation> ref(unit);
    // 20 frames are enough for the flashes to end and the hit to count, but fewer than the 30 the
    // weapon needs. The unit is dead while its set-up is still waiting.
    pump_.Step(20);
    ASSERT_TRUE(ref);
    EXPECT_FALSE(unit.IsAlive());
    pump_.Step(100);
    EXPECT_FALSE(ref) << "the set-up's end raised nothing; the death ran its course";
}

TEST_F(MonsterUnitTest, AWeaponLoadThatLandsAfterTheBattleLetItsMastersGoEndsTheSetUpQuietly) {
    content_.Assets().SetLatencyFrames("Assets/Model/Weapon/Sword.asset", 30);
    auto summoner = Standing("Summoner");
    summoner->summonMonster = MasterLink<MonsterMaster>("Assets/Model/Monster/Goblin.asset");
    // A valid period, so that a false answer at the end comes from the stopped set-up and not from
    // a period of 0.
    summoner->summonTime = 5;
    MonsterCoreAnimation& unit = Spawn(summoner, *player_, {5, 0, 0});
    context_->EndBattle();
    // Releases the monster's masters while the weapon is still loading. The load lands at about
    // frame 30 of the 60 stepped below, and the set-up must cope with finding them gone.
    unit.Monster()->DestroyAddressableAssets();
    pump_.Step(60);
    EXPECT_FALSE(unit.SummonsPeriodically()) << "the set-up stopped at the missing master";
}

TEST_F(MonsterUnitTest, AMissingWeaponLeavesTheUnitWithoutAttacksAndIsLogged) {
    auto unarmed = Standing("Unarmed");
    // The fixture writes no record for this kind, so its load fails.
    unarmed->weaponKind = Weapon::Kind::Spear;
    MonsterCoreAnimation& unit = Spawn(unarmed, *player_, {5, 0, 0});
    Settle();
    EXPECT_FALSE(unit.weaponAnimator);
    // 99 s is the attack time of a unit that has no weapon to ask.
    EXPECT_FLOAT_EQ(unit.AttackTime(), 99);
    EXPECT_TRUE(unit.IsAlive());
    EXPECT_FALSE(log_.Texts(engine::LogLevel::Error).empty());
}

TEST_F(MonsterUnitTest, LevelsFromAnotherPlayerAreClampedInEveryUnitFormula) {
    // A level this close to the 32-bit limit would overflow a formula that multiplied it
    // unclamped. Equal values with level 18 show the clamp, and the check above zero catches a
    // result that wrapped round.
    MonsterCoreAnimation& huge = Spawn(Standing("Huge"), *player_, {5, 0, 0}, 2'000'000'000);
    MonsterCoreAnimation& top = Spawn(Standing("Top"), *player_, {-5, 0, 0}, 18);
    EXPECT_EQ(huge.hp, top.hp);
    EXPECT_EQ(huge.Monster()->Damage(0), top.Monster()->Damage(0));
    EXPECT_GT(huge.hp, 0);
}

// Allies are units that share a goal, and the goal castle itself is the enemy. Null counts as an
// ally.
TEST_F(MonsterUnitTest, SidesAreDecidedByTheGoalCastleOnly) {
    MonsterCoreAnimation& a = Spawn(Standing("A"), *player_, {5, 0, 0});
    MonsterCoreAnimation& b = Spawn(Standing("B"), *player_, {-5, 0, 0});
    MonsterCoreAnimation& c = Spawn(Standing("C"), *enemy_, {0, 5, 0});
    EXPECT_TRUE(a.IsAlly(&b));
    EXPECT_FALSE(a.IsAlly(&c));
    EXPECT_FALSE(a.IsAlly(player_)) << "its own goal is its enemy";
    EXPECT_TRUE(a.IsAlly(enemy_));
    EXPECT_TRUE(a.IsAlly(nullptr));
}

} // namespace

namespace {

TEST_F(MonsterUnitTest, AUnitFallingWhenTheBattleEndsLetsItsDeathActionsGoWithTheMastersTheBattleReleased) {
    auto bomber = Standing("Bomber");
    bomber->ability.deathBombTime = 1;
    bomber->ability.deathRuptureDamage = 40;
    MonsterCoreAnimation& unit = Spawn(bomber, *enemy_, {0, 0, 0});
    Settle();
    const engine::Ref<MonsterCoreAnimation> ref(unit);
    // The fall is started directly, without a hit, so the battle can end while it is under way.
    unit.DestroyAnimation().Forget();
    context_->EndBattle();
    unit.Monster()->DestroyAddressableAssets();
    // 100 frames are about 1.56 s, longer than the 1 s fade, so the unit has had time to go.
    pump_.Step(100);
    EXPECT_FALSE(ref) << "the unit is gone";
    EXPECT_TRUE(hits_.empty()) << "no bomb and no rupture once the battle has ended";
}

} // namespace
