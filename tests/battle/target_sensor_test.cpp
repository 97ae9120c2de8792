/*
 * Checks what a unit's search and reach sensors list, when they report and which enemy they
 * choose. Objects get onto a list either through the physics triggers as frames run, with the
 * report following after a delay, or directly when a unit is set up. The tests move units by
 * writing their positions, and whether they step the pump afterwards decides which way is being
 * tested. A unit's side follows from its goal castle, so one marching on player_ is an enemy of
 * one marching on enemy_.
 */
#include "battle/context/battle_layers.h"
#include "battle/sensors/target_sensor.h"
#include "engine/physics/collider.h"
#include "tests/battle/battle_fixture.h"

#include <algorithm>

namespace {

// A unit whose search sensor reports into a list (the unit's own callback replaced).
class TargetSensorTest : public BattleTest {
protected:
    // The watcher marches on enemy_ but has no speed, so it stays at the centre of the distances
    // the tests use.
    MonsterCoreAnimation& Watcher(engine::Vector3 at, Monster::Target attacks = Monster::Target::Ground) {
        auto master = Master("Watcher");
        master->target = attacks;
        master->ability.moveSpeed = 0;
        MonsterCoreAnimation& unit = Spawn(master, *enemy_, at);
        Settle();
        // Replaced only once the unit has settled, so the list starts with what happens after the
        // set-up.
        unit.targetSensor->callback = [this](ObjectCoreAnimation* found) { reports_.push_back(found); };
        return unit;
    }
    // The goal picks the side: player_ makes an enemy of the watcher, enemy_ a friend. With no
    // speed, the unit changes its place only when a test moves it.
    MonsterCoreAnimation& Still(const std::string& name, CastleCoreAnimation& goal, engine::Vector3 at,
                                bool flies = false) {
        auto master = Master(name);
        master->ability.moveSpeed = 0;
        master->isFly = flies;
        return Spawn(master, goal, at);
    }
    std::vector<ObjectCoreAnimation*> reports_;
};

TEST_F(TargetSensorTest, AnEnemyIsReportedTwentyFramesAfterItEntersAndAFriendNever) {
    MonsterCoreAnimation& watcher = Watcher({0, 0, 0});
    MonsterCoreAnimation& enemy = Still("Enemy", *player_, {20, 0, 0});
    MonsterCoreAnimation& friendly = Still("Friend", *enemy_, {-20, 0, 0});
    Settle();
    // Drops whatever was reported while the units settled, so the counts below start from zero.
    reports_.clear();
    friendly.GetGameObject().GetTransform().localPosition = {-1, 0, 0};
    pump_.Step(30);
    EXPECT_TRUE(reports_.empty()) << "a friend entering causes no report";

    enemy.GetGameObject().GetTransform().localPosition = {2, 0, 0};
    // Twenty steps bring nothing and the 21st brings the report, which pins the delay to the
    // frame.
    pump_.Step(20);
    EXPECT_TRUE(reports_.empty());
    pump_.Step();
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(reports_[0], &enemy);
    EXPECT_EQ(watcher.targetSensor->targetObjectCoreAnimations.size(), 1u);

    // Leaving has no such delay: a single step is enough. With no enemy left on the list, the
    // report carries a null pointer, which a callback has to expect.
    enemy.GetGameObject().GetTransform().localPosition = {20, 0, 0};
    pump_.Step();
    ASSERT_EQ(reports_.size(), 2u) << "leaving is reported at once";
    EXPECT_EQ(reports_[1], nullptr);
}

TEST_F(TargetSensorTest, AnObjectWithAnotherTagSchedulesOneReportAndItsExitAnother) {
    Watcher({0, 0, 0});
    engine::GameObject& rock = pump_.GetWorld().CreateObject("Rock");
    // The rock is no unit, but this layer and its collider are enough to set off the sensor's
    // trigger.
    rock.SetLayer(battle::BattleLayers::Body);
    rock.GetTransform().localPosition = {20, 0, 0};
    rock.AddComponent<engine::physics::CircleCollider>(0.5f);
    Settle();
    reports_.clear();
    rock.GetTransform().localPosition = {1, 0, 0};
    // 25 frames cover the delay of twenty and leave room for a second report to show, if there
    // were one.
    pump_.Step(25);
    EXPECT_EQ(reports_.size(), 1u);
    rock.GetTransform().localPosition = {20, 0, 0};
    pump_.Step();
    EXPECT_EQ(reports_.size(), 2u);
}

TEST_F(TargetSensorTest, TiesKeepTheEnemyListedFirstAndMovedOutEntriesAreDropped) {
    MonsterCoreAnimation& watcher = Watcher({0, 0, 0});
    MonsterCoreAnimation& left = Still("Left", *player_, {-2, 0, 0});
    MonsterCoreAnimation& right = Still("Right", *player_, {2, 0, 0});
    Settle();
    TargetSensor& sensor = *watcher.targetSensor;
    // Both enemies stand exactly two units away, so distance cannot decide between them and the
    // order of the list does.
    EXPECT_EQ(sensor.GetNearMonster(), &left);
    // Out of the circle without a trigger step: the next choice drops it.
    left.GetGameObject().GetTransform().localPosition = {-20, 0, 0};
    EXPECT_EQ(sensor.GetNearMonster(), &right);
    // Asking for the nearest enemy also tidies the list: the entry out of reach is removed by the
    // call and not merely passed over.
    EXPECT_EQ(sensor.targetObjectCoreAnimations.size(), 1u);
}

TEST_F(TargetSensorTest, WhatASensorListsFollowsItsOwnersAttackTarget) {
    const struct {
        Monster::Target attacks;
        bool walker;
        bool flier;
    } cases[] = {{Monster::Target::Ground, true, false},
                 {Monster::Target::Fly, false, true},
                 {Monster::Target::Both, true, true},
                 {Monster::Target::Building, false, false}};
    // Walker and flier stand one unit away on either side, so only what the watcher may attack can
    // keep one of them off its list.
    MonsterCoreAnimation& walker = Still("Walker", *player_, {-1, 0, 0});
    MonsterCoreAnimation& flier = Still("Flier", *player_, {1, 0, 0}, true);
    for (const auto& c : cases) {
        MonsterCoreAnimation& watcher = Watcher({0, 0, 0}, c.attacks);
        TargetSensor& sensor = *watcher.targetSensor;
        // The watcher's set-up may have listed units already. Clearing the list makes the result
        // depend on AddTargetsIfCan alone.
        sensor.targetObjectCoreAnimations.clear();
        sensor.AddTargetsIfCan({&walker, &flier, player_});
        const auto listed = [&sensor](const ObjectCoreAnimation* object) {
            return std::any_of(sensor.targetObjectCoreAnimations.begin(),
                               sensor.targetObjectCoreAnimations.end(),
                               [object](const auto& entry) { return entry.Get() == object; });
        };
        EXPECT_EQ(listed(&walker), c.walker) << static_cast<int>(c.attacks);
        EXPECT_EQ(listed(&flier), c.flier) << static_cast<int>(c.attacks);
        EXPECT_FALSE(listed(player_)) << "the player's castle is out of the circle";
        // Being listed and being open to attack are separate questions: the list also asks for
        // distance, while IsAttackToTarget accepts the castle whatever the owner attacks, even for
        // Fly.
        EXPECT_TRUE(sensor.IsAttackToTarget(player_)) << "castles can always be attacked";
        // The old watcher must be gone before the next case puts another on the same spot.
        pump_.GetWorld().Destroy(watcher.GetGameObject());
        pump_.Step();
    }
}

TEST_F(TargetSensorTest, ASetUpListsTheNewcomerWithTheEnemiesItTouchesAndThemWithIt) {
    // The distances pick the sensors: 0.5 is inside both circles, 2.5 only inside the search
    // circle and 10 inside neither. The friend also stands at 2.5, so only its side can keep it
    // off the lists.
    MonsterCoreAnimation& close = Still("Close", *player_, {0, 0.5f, 0});
    MonsterCoreAnimation& near = Still("Near", *player_, {2.5f, 0, 0});
    MonsterCoreAnimation& far = Still("Far", *player_, {10, 0, 0});
    MonsterCoreAnimation& friendly = Still("Friend", *enemy_, {-2.5f, 0, 0});
    Settle();
    // No frame runs after its set-up: what is listed comes from the set-up, not from the triggers.
    MonsterCoreAnimation& newcomer = Still("Newcomer", *enemy_, {0, 0, 0});
    // Counts the entries instead of only looking for one, so that an object listed twice fails as
    // well.
    const auto times = [](const TargetSensor* sensor, const ObjectCoreAnimation& object) {
        return std::count_if(sensor->targetObjectCoreAnimations.begin(),
                             sensor->targetObjectCoreAnimations.end(),
                             [&object](const auto& entry) { return entry.Get() == &object; });
    };
    // The pairs are checked in both directions, since a set-up has to fill the lists of the units
    // already standing as well as the newcomer's own. The last row makes sure that a unit never
    // lists itself.
    const struct {
        const TargetSensor* sensor;
        const ObjectCoreAnimation* object;
        long listed;
    } cases[] = {{close.targetSensor.Get(), &newcomer, 1},   {close.attackSensor.Get(), &newcomer, 1},
                 {near.targetSensor.Get(), &newcomer, 1},    {near.attackSensor.Get(), &newcomer, 0},
                 {far.targetSensor.Get(), &newcomer, 0},     {friendly.targetSensor.Get(), &newcomer, 0},
                 {newcomer.targetSensor.Get(), &close, 1},   {newcomer.attackSensor.Get(), &close, 1},
                 {newcomer.targetSensor.Get(), &near, 1},    {newcomer.attackSensor.Get(), &near, 0},
                 {newcomer.targetSensor.Get(), &far, 0},     {newcomer.targetSensor.Get(), &friendly, 0},
                 {newcomer.targetSensor.Get(), &newcomer, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(times(c.sensor, *c.object), c.listed)
            << c.sensor->GetGameObject().Parent()->Name() << " " << c.sensor->GetGameObject().Name() << " of "
            << c.object->GetGameObject().Name();
    }
}

TEST_F(TargetSensorTest, TheReachSensorStaysOnItsTargetWhileItIsValid) {
    auto master = Master("Fighter");
    master->ability.moveSpeed = 0;
    master->ability.attackRange = 20;
    MonsterCoreAnimation& fighter = Spawn(master, *enemy_, {0, 0, 0});
    MonsterCoreAnimation& first = Still("First", *player_, {1.5f, 0, 0});
    // Long enough for the delayed report that makes First the target before the closer enemy
    // exists.
    pump_.Step(25);
    AttackSensor& reach = *fighter.attackSensor;
    ASSERT_EQ(reach.target.Get(), &first);
    MonsterCoreAnimation& closer = Still("Closer", *player_, {0.5f, 0, 0});
    pump_.Step(25);
    EXPECT_EQ(reach.target.Get(), &first) << "its report after the newcomer entered";
    EXPECT_EQ(reach.GetNearMonster(), &first) << "the enemy it chose first, though another came closer";
    // Losing its hit points is enough to make the target invalid, although it still stands in the
    // circle. The next choice then falls on the closer enemy.
    first.hp = 0;
    EXPECT_EQ(reach.GetNearMonster(), &closer);
}

} // namespace
