/*
 * Checks which pairs of objects may touch, by the layers they end up on once a battle is running.
 * Units of both sides are spawned and settled, then a table pairs a sensor or weapon with a body
 * and states whether the two layers collide. Positions play no part in the answer.
 */
#include "battle/context/battle_layers.h"
#include "battle/sensors/castle_sensor.h"
#include "battle/sensors/target_sensor.h"
#include "tests/battle/battle_fixture.h"

namespace {

class BattleLayersTest : public BattleTest {
protected:
    // Asks the trigger world about the two layers alone, so objects far apart can be compared
    // without moving them.
    bool Touch(const engine::GameObject& seeker, const engine::GameObject& body) {
        return pump_.GetWorld().Triggers().LayersCollide(seeker.Layer(), body.Layer());
    }
};

TEST_F(BattleLayersTest, EachSidesSensorsAndWeaponsTouchOnlyTheOtherSidesBodies) {
    // The goal castle sets the side: the first two march on the enemy castle and are friends, the
    // third marches on the player's.
    MonsterCoreAnimation& mine = Spawn(Master("Mine"), *enemy_, {-2, 0, 0});
    MonsterCoreAnimation& alsoMine = Spawn(Master("AlsoMine"), *enemy_, {-1, 0, 0});
    MonsterCoreAnimation& theirs = Spawn(Master("Theirs"), *player_, {2, 0, 0});
    // The weapon loads during these frames, and the table below needs its object.
    Settle();
    engine::GameObject& rock = pump_.GetWorld().CreateObject("Rock");
    // The plain body layer belongs to neither side, so a sensor must still notice the rock.
    rock.SetLayer(battle::BattleLayers::Body);
    const engine::GameObject& sensor = mine.targetSensor->GetGameObject();
    ASSERT_NE(mine.weaponAnimator, nullptr);
    const engine::GameObject& weapon = mine.weaponAnimator->GetGameObject();
    const engine::GameObject& enemyCastleSensor = enemy_->castleSensor->GetGameObject();
    // The table holds references, so it compares the live objects and not copies of them.
    const struct {
        const engine::GameObject& seeker;
        const engine::GameObject& body;
        bool touches;
        const char* why;
    } cases[] = {
        {sensor, theirs.GetGameObject(), true, "an enemy unit"},
        {sensor, enemy_->GetGameObject(), true, "the castle it marches on"},
        {sensor, alsoMine.GetGameObject(), false, "a friend"},
        {sensor, player_->GetGameObject(), false, "its own castle"},
        {sensor, rock, true, "a body of no side"},
        {weapon, theirs.GetGameObject(), true, "its weapon, an enemy"},
        {weapon, alsoMine.GetGameObject(), false, "its weapon, a friend"},
        {enemyCastleSensor, mine.GetGameObject(), true, "the castle's sensor, a unit marching on it"},
        {enemyCastleSensor, theirs.GetGameObject(), false, "the castle's sensor, its defender"},
        {mine.attackSensor->GetGameObject(), theirs.GetGameObject(), true, "the reach sensor, an enemy"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(Touch(test.seeker, test.body), test.touches) << test.why;
    }
}

} // namespace
