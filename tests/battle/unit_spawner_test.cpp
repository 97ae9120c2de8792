/*
 * Checks how a summon becomes units on the field: how many come, on which side, at what level and
 * when they start to fight. Summon returns work that runs on over several frames, so the tests
 * bind it to the stepper's lifetime and step the pump. Two moments are told apart: onPlaced
 * records a unit as soon as it stands on the field, while UnitsMarchingOn lists it only after its
 * fade has ended. Pausing the battle, ending it or losing the goal castle is tested against these
 * stages.
 */
#include "battle/objects/unit_spawner.h"
#include "state/masters/master_link.h"
#include "tests/battle/battle_fixture.h"

#include <algorithm>

namespace {

// The spawner on the open field, with an Imp of three units whose battle data names the tests'
// unit template; every placed unit is recorded with its goal.
class UnitSpawnerTest : public BattleTest {
protected:
    // Two records form a chain: the master at ImpAddress refers to the battle data at ImpData,
    // which in turn names the unit template.
    static constexpr const char* ImpData = "Assets/Model/MonsterData/Imp.asset";
    static constexpr const char* ImpAddress = "Assets/Model/Monster/Imp.asset";

    UnitSpawnerTest() {
        // The castles' weapons load first: new content replaces the asset system under way.
        Settle();
        content_.WriteRecord(ImpData, {{"monsterCoreAnimationData", UnitTemplate}});
        content_.WriteRecord(ImpAddress, {{"unitCount", 3}, {"battleMasterReference", ImpData}});
        spawner_.onPlaced = [this](MonsterCoreAnimation& unit, const Monster& monster,
                                   const CastleCoreAnimation* goal) {
            // The unit is held by a Ref, so a test can ask whether it still exists. The goal is a
            // plain pointer that is only ever compared and must not be followed, since a test
            // destroys that castle.
            placed_.push_back({engine::Ref<MonsterCoreAnimation>(unit), monster.Level(), goal});
        };
    }

    // Builds the same master in memory for direct summons. The record at ImpAddress serves the
    // death summon, which finds its monster by address.
    std::shared_ptr<MonsterMaster> Imp() {
        auto master = Master("Imp");
        master->unitCount = 3;
        master->battleMasterReference.address = ImpData;
        return master;
    }
    // Counts units that have joined the battle. Those still fading in are in placed_ but not here.
    int Joined(const CastleCoreAnimation& goal) const {
        const auto& side = context_->UnitsMarchingOn(&goal);
        return static_cast<int>(side.size());
    }
    int EffectsMade(const std::string& address) const {
        return static_cast<int>(std::count(effects_.begin(), effects_.end(), address));
    }

    struct Placed {
        engine::Ref<MonsterCoreAnimation> unit;
        int level;
        const CastleCoreAnimation* goal;
    };
    battle::UnitSpawner spawner_{context_, *stepper_, units_, weapons_, battle::UnitLooks{}};
    std::vector<Placed> placed_;
};

TEST_F(UnitSpawnerTest, ASummonPlacesItsUnitsFadingInAndEachJoinsTheBattleWhenItsFadeEnds) {
    const engine::Vector3 at{0, 2, 0};
    // No count is given, so the master's own unitCount of 3 applies. The later summon passes 1 and
    // gets a single unit from the same monster.
    spawner_.Summon(Monster::Create(Imp()), at, enemy_, std::nullopt)
        .BindTo(stepper_->OwnerLifetime())
        .Forget();
    // The units are placed only after their template has loaded, so the wait ends with the first
    // one. All three must come in that same frame, as the count is asserted right after the loop.
    for (int frame = 0; frame < 10 && placed_.empty(); ++frame) {
        pump_.Step();
    }
    ASSERT_EQ(placed_.size(), 3u) << "the monster's own unit count";
    EXPECT_EQ(EffectsMade(battle::UnitLooks{}.summonAnimation), 3) << "a summon effect beside each";
    EXPECT_EQ(Joined(*enemy_), 0) << "no unit fights while it fades in";
    EXPECT_EQ(placed_[0].goal, enemy_);
    // The fade's length in frames at 64 a second, plus one because the cast rounds down.
    pump_.Step(static_cast<int>(battle::UnitSpawner::SummonTime * 64) + 1);
    EXPECT_EQ(Joined(*enemy_), 3);
    for (const Placed& placed : placed_) {
        ASSERT_TRUE(placed.unit);
        EXPECT_EQ(placed.unit->goalObject.Get(), enemy_);
        EXPECT_NEAR(placed.unit->Position2D().y, at.y, 1.0f) << "in formation about the point";
    }

    spawner_.Summon(Monster::Create(Imp()), at, enemy_, 1).BindTo(stepper_->OwnerLifetime()).Forget();
    pump_.Step();
    EXPECT_EQ(placed_.size(), 4u) << "a given count is kept";
}

TEST_F(UnitSpawnerTest, AUnitsDeathSummonMarchesOnItsOwnGoalAtItsLevelAndNothingComesOnceTheBattleEnds) {
    auto summoner = Master("Summoner");
    summoner->ability.moveSpeed = 0;
    summoner->deathSummonMonster = MasterLink<MonsterMaster>(ImpAddress);
    // Differs from the Imp's unitCount of 3, so two placed units show that the summoner's count is
    // the one used. In the same way, the level 4 given to the summoner below has to reappear on
    // its Imps.
    summoner->deathSummonCount = 2;
    MonsterCoreAnimation& unit = Spawn(summoner, *player_, {5, 0, 0}, 4);
    Settle();
    unit.Damaged(unit.hp);
    for (int frame = 0; frame < 3 * 64 && placed_.size() < 2; ++frame) {
        pump_.Step();
    }
    ASSERT_EQ(placed_.size(), 2u) << "the death summon's count";
    EXPECT_EQ(placed_[0].goal, player_) << "the summoner's side";
    EXPECT_EQ(placed_[0].level, 4);

    // A summon asked for after the end is not an error: it runs and places nothing, so the count
    // stays at two.
    context_->EndBattle();
    spawner_.Summon(Monster::Create(Imp()), {0, 0, 0}, enemy_, std::nullopt)
        .BindTo(stepper_->OwnerLifetime())
        .Forget();
    pump_.Step(3);
    EXPECT_EQ(placed_.size(), 2u);
}

TEST_F(UnitSpawnerTest, AGoalCastleGoneDuringTheUnitTemplatesLoadLeavesTheUnitsWithNoGoal) {
    // The five frames of loading open a gap between the request and the placing, and the castle is
    // destroyed within it. The units must still come, with a null goal.
    content_.Assets().SetLatencyFrames(ImpData, 5);
    spawner_.Summon(Monster::Create(Imp()), {0, 2, 0}, enemy_, std::nullopt)
        .BindTo(stepper_->OwnerLifetime())
        .Forget();
    pump_.GetWorld().Destroy(enemy_->GetGameObject());
    for (int frame = 0; frame < 20 && placed_.empty(); ++frame) {
        pump_.Step();
    }
    ASSERT_EQ(placed_.size(), 3u);
    EXPECT_EQ(placed_[0].goal, nullptr) << "the castle was held by a handle, not a pointer";
}

TEST_F(UnitSpawnerTest, APausedBattleHoldsASummonsFadeADeathBombsFuseAndAMeleeBlowWhereTheyStand) {
    auto standing = [](const std::string& name) {
        auto master = Master(name);
        master->ability.moveSpeed = 0;
        return master;
    };
    // Three things will be under way when the battle pauses: a bomb with a fuse of 1 s beside the
    // victim, two fighters of opposite sides 0.8 apart, and a summon fading in. The fighters stand
    // six units off, away from the bomb.
    auto bomber = standing("Bomber");
    bomber->ability.deathBombTime = 1;
    MonsterCoreAnimation& dying = Spawn(bomber, *player_, {0, 0, 0});
    Spawn(standing("Victim"), *enemy_, {1.5f, 0, 0});
    Spawn(standing("Fighter"), *player_, {6, 0, 0});
    Spawn(standing("Fighter"), *enemy_, {6.8f, 0, 0});
    Settle();
    dying.Damaged(dying.hp);
    // Its flashes and its 1 s fade, then its bomb drops; the Imps come 0.4 s before the pause.
    pump_.Step(78);
    spawner_.Summon(Monster::Create(Imp()), {-5, 2, 0}, enemy_, std::nullopt)
        .BindTo(stepper_->OwnerLifetime())
        .Forget();
    // 26 frames are about 0.4 s. The assertions further down make sure that the pause really falls
    // in between: bomb dropped but not burst, Imps placed but not joined, fighters already
    // striking.
    pump_.Step(26);
    const auto bombed = [this] {
        // A hit with an empty source is the bomb's. Checking the source keeps a blow struck by a
        // unit from passing for it.
        return std::any_of(hits_.begin(), hits_.end(),
                           [](const HitRecord& hit) { return hit.source.empty() && hit.target == "Victim"; });
    };
    // A placed unit has a FightingMonster only once its fade is over, which makes it the sign of
    // having joined.
    const auto impsJoined = [this] {
        return std::count_if(placed_.begin(), placed_.end(), [](const Placed& imp) {
            return imp.unit && imp.unit->FightingMonster() != nullptr;
        });
    };
    ASSERT_FALSE(bombed());
    ASSERT_EQ(placed_.size(), 3u);
    ASSERT_EQ(impsJoined(), 0) << "the Imps are fading in";
    ASSERT_FALSE(hits_.empty()) << "the fighters are at it";
    const std::size_t hitsBefore = hits_.size();

    context_->SetPaused(true);
    // Ten seconds are far more than the fuse or the fade still needs, so anything that kept
    // running would show.
    pump_.Step(10 * 64);
    EXPECT_EQ(hits_.size(), hitsBefore) << "no blow lands and the bomb stays on its fuse";
    EXPECT_EQ(impsJoined(), 0) << "the Imps are still fading in";

    context_->SetPaused(false);
    pump_.Step(2 * 64);
    EXPECT_EQ(impsJoined(), 3);
    EXPECT_TRUE(bombed()) << "the fuse burned on from where it stood";
    // The bomb's hit on the victim accounts for one new record, so a further one is needed to show
    // that the fighters have gone on as well.
    EXPECT_GT(hits_.size(), hitsBefore + 1);
}

} // namespace
