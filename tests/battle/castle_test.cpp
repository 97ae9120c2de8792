/*
 * Drives a castle through its levels, its shots, its fall and its choice of target. Time is
 * counted in frames of 1/64 s, so timers and fades are checked at exact frame counts. The tests
 * read the castle's fields directly after stepping the pump.
 */
#include "battle/sensors/castle_sensor.h"
#include "engine/drawing/sprite_renderer.h"
#include "state/masters/castle_data_master.h"
#include "tests/battle/battle_fixture.h"

namespace {

class CastleTest : public BattleTest {};

TEST_F(CastleTest, HitPointsAndShotDamageComeFromTheLevelThroughTheCastleFormulas) {
    const struct {
        int level;
        int expectedLevel;
    } cases[] = {{1, 1}, {5, 5}, {1'000'000'000, CastleDataMaster::MaxLevel()}, {-3, 1}};
    // Levels outside the range are clamped: 1'000'000'000 gives the values of the highest level
    // and -3 those of level 1.
    for (const auto& c : cases) {
        CastleCoreAnimation& castle = MakeCastle("Castle" + std::to_string(c.level), {30, 0, 0}, c.level);
        EXPECT_EQ(castle.hp, CastleDataMaster::HP(c.expectedLevel)) << c.level;
        EXPECT_EQ(castle.attackPoint, CastleDataMaster::Damage(c.expectedLevel)) << c.level;
    }
}

TEST_F(CastleTest, FiresWhenStrictlyMoreThanItsTimingHasPassedAndResetsOnlyOnAShot) {
    Settle();
    ASSERT_TRUE(enemy_->weaponAnimator) << "the castle's weapon has loaded";
    const float frame = support::FramePump::FrameSeconds;
    pump_.Step(200);
    // The 203 frames are 3 from Settle and 200 from the step above, so the timer also ran while
    // the weapon was loading.
    EXPECT_FLOAT_EQ(enemy_->elapsedAttackTime, 203 * frame)
        << "with nothing in range the timer keeps running";

    MonsterCoreAnimation& unit = Spawn(Master("Goblin"), *enemy_, {0, 5, 0});
    pump_.Step();
    // The timer reads one frame and not zero, because the frame of the shot is itself counted
    // after the reset.
    EXPECT_FLOAT_EQ(enemy_->elapsedAttackTime, frame) << "it fires on the first frame a unit is listed";
    EXPECT_TRUE(enemy_->weaponAnimator->GetGameObject().ActiveSelf());

    // 0.8 s is 51.2 frames: the next shot comes when 52 frames have passed since the last one.
    pump_.Step(51);
    EXPECT_FLOAT_EQ(enemy_->elapsedAttackTime, 52 * frame);
    // The timer is compared before the current frame is added. In the step before, it held 51
    // frames, 0.797 s, which is not above 0.8; now it holds 52, 0.8125 s, and the castle fires.
    pump_.Step();
    EXPECT_FLOAT_EQ(enemy_->elapsedAttackTime, frame);
    EXPECT_LT(unit.hp, unit.Monster()->HP(0)) << "the first shot has landed";
}

TEST_F(CastleTest, HitPointsFallAtOnceAndTheCastleFallsOnceEvenWhenHitDuringItsFlashes) {
    auto& picture = player_->GetGameObject().AddComponent<engine::drawing::SpriteRenderer>();
    picture.sprite = "Castle";
    Settle();
    const int full = player_->hp;
    player_->Damaged(10);
    EXPECT_EQ(player_->hp, full - 10);
    pump_.Step(2);
    EXPECT_TRUE(player_->isDamageAnimaiton);
    // The earlier hit took 10, so a further full amount leaves the castle at -10, which is why the
    // check is for zero or less.
    player_->Damaged(full);
    EXPECT_LE(player_->hp, 0);
    EXPECT_TRUE(player_->Falling()) << "a killing hit during the flashes starts the fall at once";
    const int dead = player_->hp;
    player_->Damaged(100);
    EXPECT_EQ(player_->hp, dead) << "a dead castle takes no more hits";

    // The castle object is destroyed at the end of its fade. The Ref turns false then, while
    // player_ would still hold the old address.
    const engine::Ref<CastleCoreAnimation> castle(player_);
    // 32 frames are 0.5 s, half of the fade; the 40 after them bring it to 72 frames, 1.125 s,
    // past its end.
    pump_.Step(32);
    ASSERT_TRUE(castle);
    EXPECT_NEAR(picture.color.a, 0.5f, 0.05f) << "half-way through its fade";
    pump_.Step(40);
    EXPECT_FALSE(castle) << "gone after the 1 s fade";
    EXPECT_EQ(effects_, std::vector<std::string>{"Prefabs/Effect/CastleFall"}) << "one fall, one effect";
}

TEST_F(CastleTest, TheCastleSensorKeepsItsTargetAndListsOnlyUnitsMarchingOnIt) {
    Settle();
    MonsterCoreAnimation& first = Spawn(Master("First"), *enemy_, {0, 4, 0});
    MonsterCoreAnimation& nearer = Spawn(Master("Nearer"), *enemy_, {3, 4, 0});
    // This unit marches on the player's castle, so the enemy castle defends alongside it and must
    // list two units out of three.
    Spawn(Master("Friend"), *player_, {0, 6, 0});
    pump_.Step();
    CastleSensor& sensor = *enemy_->castleSensor;
    EXPECT_EQ(sensor.targetObjectCoreAnimations.size(), 2u);
    EXPECT_EQ(sensor.GetNearMonster(), &first) << "at equal distance the one listed first";
    // The unit now stands 2 from the castle at (0, 10) while the current target is about 6 away,
    // so only the memory of the target explains the answer.
    nearer.GetGameObject().GetTransform().localPosition = {0, 8, 0};
    EXPECT_EQ(sensor.GetNearMonster(), &first) << "sticky while the target stays valid";
    // No frame passes between this line and the count below, so it is GetNearMonster itself that
    // drops the dead unit from the list.
    first.hp = 0;
    EXPECT_EQ(sensor.GetNearMonster(), &nearer);
    EXPECT_EQ(sensor.targetObjectCoreAnimations.size(), 1u) << "the dead one is dropped";
}

} // namespace
