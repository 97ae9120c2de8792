#pragma once

#include "engine/behaviour.h"
#include "engine/pause_group.h"
#include "engine/routine_handle.h"
#include "engine/subject.h"
#include "engine/timer_scheduler.h"
#include "engine/vector.h"
#include "state/models/weapon.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class BattleData;
class MonsterCoreAnimation;
class ObjectCoreAnimation;

namespace engine {
class GameObject;
class World;
namespace nav {
class NavMesh;
}
} // namespace engine

namespace battle {

class BattleBehaviour;

// A posted deck the player fights in a ranking battle: the opponent's castle and monsters.
struct Opponent {
    struct Card {
        std::string monsterName;
        int level = 1;
    };
    std::string userId;
    std::string castleName;
    int castleLevel = 1;
    std::vector<Card> deck;
};

// Everything one battle shares between its scene, castles, units and weapons: the battle data, the
// units' summon requests, the ranking opponent, the navigation mesh, the castles and units in
// creation order with the units listed per side (by the castle they march on), and the battle's
// step. The battle's end lets go of the battle data; the scene then drops the context, and the
// objects that outlive it find it gone.
class BattleContext {
public:
    static constexpr std::string_view PlayerCastleName = "PlayerCastle";
    static constexpr std::string_view EnemyCastleName = "EnemyCastle";
    static constexpr std::string_view MonsterTag = "Monster";
    static constexpr std::string_view CastleTag = "Castle";

    // Sets the world's collision layers for the battle. The host runs the battle's own
    // sequences (death effects) so that they outlive the units that start them.
    BattleContext(engine::World& world, std::shared_ptr<BattleData> battleData, engine::Behaviour& host);
    ~BattleContext();
    BattleContext(const BattleContext&) = delete;
    BattleContext& operator=(const BattleContext&) = delete;

    engine::World& World() const { return world_; }
    engine::Behaviour& Host() const { return host_; }

    // Null once the battle has ended.
    BattleData* Data() const { return battleData_.get(); }
    bool IsBattleEnd() const { return battleData_ == nullptr; }
    // Releases what the battle loaded and stops every unit, castle and weapon. An ended battle is
    // not paused, so the losers' falls play out.
    void EndBattle();

    // Paused (while a help talk is open), the whole battle holds where it stands: the loop (its
    // battle data is not enabled), the castles, units and weapons, the sensors' reports, the death
    // effects, the summons and their fades. What the battle waits on, it waits on through these.
    void SetPaused(bool paused);
    bool Paused() const { return pause_.IsPaused(); }
    engine::RoutineHandle StartRoutine(engine::Behaviour& host, engine::Routine routine) const;
    engine::TimerHandle AfterSeconds(engine::LifetimeView owner, double seconds,
                                     std::function<void()> callback) const;
    engine::TimerHandle AfterFrames(engine::LifetimeView owner, int frames,
                                    std::function<void()> callback) const;
    // The animators of the object and its descendants hold with the battle.
    void HoldAnimations(engine::GameObject& object) const;
    // While a battle runs: the weapon kind's sound.
    void PlayWeaponSound(Weapon::Kind kind) const;

    // Units asking for a summon (periodic and at death); the scene answers.
    engine::Subject<MonsterCoreAnimation*>& SummonMonster() { return summonMonster_; }
    std::optional<Opponent> otherRank;
    // Walking units follow it; without one they walk straight.
    const engine::nav::NavMesh* navMesh = nullptr;

    // What the scene supplies: an effect instance of a template at a world point (null when it
    // cannot be made), and named sounds ("Death"). Both do nothing until set.
    std::function<engine::GameObject*(const std::string& address, engine::Vector3 at)> makeEffect;
    std::function<void(std::string_view sound)> playSound;
    // Every hit dealt, for logs and tests: source object (may be null), target, damage.
    std::function<void(const engine::GameObject* source, const engine::GameObject& target, int damage)>
        onDamage;

    // Every attack started: the attacking unit or castle, and its target.
    std::function<void(const engine::GameObject& attacker, const engine::GameObject& target)> onAttack;

    engine::GameObject* MakeEffect(const std::string& address, engine::Vector3 at) const;
    void PlayNamedSound(std::string_view sound) const;
    void ReportDamage(const engine::GameObject* source, const engine::GameObject& target, int damage) const;
    void ReportAttack(const engine::GameObject& attacker, const engine::GameObject& target) const;

    void AddCastle(ObjectCoreAnimation& castle);
    void RemoveCastle(ObjectCoreAnimation& castle);
    // Listed on the side of the castle it marches on now.
    void AddUnit(ObjectCoreAnimation& unit);
    void RemoveUnit(ObjectCoreAnimation& unit);
    void AddWeapon(BattleBehaviour& weapon);
    void RemoveWeapon(BattleBehaviour& weapon);

    const std::vector<ObjectCoreAnimation*>& Castles() const { return castles_; }
    // Every unit, in creation order.
    const std::vector<ObjectCoreAnimation*>& Units() const { return units_; }
    // The units marching on this castle, in creation order.
    const std::vector<ObjectCoreAnimation*>& UnitsMarchingOn(const ObjectCoreAnimation* goal) const;

    // One battle frame: the castles' fire steps, then the units' steps, then the weapons' flight
    // steps, each in creation order. What is added during the step waits for the next frame.
    // Nothing while paused.
    void Step(float deltaSeconds);
    // The three parts of Step, for measurements.
    void StepCastles(float deltaSeconds);
    void StepUnits(float deltaSeconds);
    void StepWeapons(float deltaSeconds);

private:
    struct Side {
        const ObjectCoreAnimation* goal;
        std::vector<ObjectCoreAnimation*> units;
    };

    engine::World& world_;
    engine::Behaviour& host_;
    std::shared_ptr<BattleData> battleData_;
    engine::PauseGroup pause_;
    engine::Subject<MonsterCoreAnimation*> summonMonster_;
    std::vector<ObjectCoreAnimation*> castles_;
    std::vector<ObjectCoreAnimation*> units_;
    std::vector<Side> sides_;
    std::vector<BattleBehaviour*> weapons_;
};

} // namespace battle
