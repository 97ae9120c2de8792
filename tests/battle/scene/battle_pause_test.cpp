#include "battle/units/monster_core_animation.h"
#include "engine/random.h"
#include "presentation/talk/talk_dialog.h"
#include "tests/battle/scene/battle_scene_fixture.h"

#include <vector>

namespace {

// Where everything of the battle stands: every castle's and unit's hit points and place, the
// hits dealt, the clock and both pools.
struct Snapshot {
    std::vector<int> hitPoints;
    std::vector<engine::Vector2> places;
    int hits = 0;
    float clock = 0;
    float points = 0;
    float enemyPoints = 0;

    bool operator==(const Snapshot&) const = default;
};

class BattlePauseTest : public BattleSceneTest {
protected:
    Snapshot Take(const BattleScene& scene) const {
        Snapshot snapshot{{}, {}, hits_, scene.elapsedTime, Data().SummonPoint(), Data().enemySummonPoint};
        for (const auto* list : {&scene.Context()->Castles(), &scene.Context()->Units()}) {
            for (const ObjectCoreAnimation* object : *list) {
                snapshot.hitPoints.push_back(object->hp);
                snapshot.places.push_back(object->Position2D());
            }
        }
        return snapshot;
    }
    BattleData& Data() const { return *BattleScene::BattleDataInstance(); }
    // A unit of the deck's first monster beside the castle, marching on the other one.
    void SummonBeside(BattleScene& scene, CastleCoreAnimation& castle, CastleCoreAnimation& goal) {
        const engine::Vector3 at = castle.GetGameObject().WorldPosition();
        scene.Summon(scene.monsterCards[0], {at.x + 1.5f, at.y, at.z}, &goal, 2)
            .BindTo(scene.OwnerLifetime())
            .Forget();
    }

    int hits_ = 0;
};

TEST_F(BattlePauseTest, AHelpTalkHoldsTheWholeBattleWhereItStandsUntilItCloses) {
    AtStage(5);
    engine::GetRandom().Seed(1);
    data_->helpBit = static_cast<HelpBit>(~static_cast<std::uint64_t>(HelpBit::Snake));
    BattleScene& scene = Open();
    Seconds(BattleScene::StartAnimationTime + 0.1f);
    scene.Context()->onDamage = [this](const engine::GameObject*, const engine::GameObject&, int) {
        ++hits_;
    };
    // Units at both castles, under their fire and attacking them, and the enemy's own summons.
    SummonBeside(scene, *scene.enemyCastle, *scene.enemyCastle);
    SummonBeside(scene, *scene.playerCastle, *scene.playerCastle);
    Data().enemySummonPoint = 10;
    for (int frame = 0; frame < 20 * 64 && hits_ < 6; ++frame) {
        ui_.Step();
    }
    ASSERT_GE(hits_, 6) << "the fight is on";

    BattleScene::ShowHelpPaused(HelpBit::Snake, nullptr);
    const Snapshot paused = Take(scene);
    Seconds(6);
    ASSERT_NE(Opened<TalkDialog>(), nullptr);
    EXPECT_FALSE(Data().enable);
    EXPECT_EQ(Take(scene), paused) << "nothing moved, hit, fell, fired or summoned while the talk was open";

    Opened<TalkDialog>()->Close();
    Seconds(3);
    EXPECT_TRUE(Data().enable);
    EXPECT_GT(hits_, paused.hits) << "the fight goes on where it stood";
}

} // namespace
