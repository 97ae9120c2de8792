#pragma once

#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/routine_handle.h"
#include "engine/task.h"
#include "engine/vector.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CastleCoreAnimation;
class Monster;
class MonsterCoreAnimation;

namespace engine {
class Behaviour;
class GameObject;
} // namespace engine

namespace battle {

class BattleContext;

// What a battle's units are dressed with: the hit flash's picture, and the templates of the death
// and summon effects. The battle scene's template gives them; these are the shipped scene's, for
// battles fought without it.
struct UnitLooks {
    std::string damageColorSprite = "Sprites/Effect/DamageFlash";
    std::string deathAnimation = "Prefabs/Effect/Death";
    std::string summonAnimation = "Prefabs/Effect/Summon";
};

// The one road by which units come onto a battle's field, for the game and its tools alike. A
// summon plays its sound and places the monster's units in their formation at a point; each fades
// in beside its summon effect for SummonTime and joins the battle, marching on the goal, when the
// fade ends. The summons units ask for (on their timer and at death) take the same road, toward
// the summoner's goal. The host runs the fades and the summons' pauses, and ends them with it.
class UnitSpawner {
public:
    static constexpr float SummonTime = 1.2f;

    UnitSpawner(std::weak_ptr<BattleContext> battle, engine::Behaviour& host, engine::GameObject* unitArea,
                engine::GameObject* weaponArea, UnitLooks looks);

    // The summon: its sound, the units placed (not waited for), then the summon's pause. The unit
    // count is the monster's own unless given; below 2 it is 1.
    engine::Task<> Summon(std::shared_ptr<Monster> monster, engine::Vector3 position,
                          CastleCoreAnimation* goal, std::optional<int> unitCount);
    // Places the units once the monster's unit template has loaded; none without battle data or a
    // template. Each joins the battle when its fade ends, unless the battle has ended by then.
    engine::Task<> ShowMonster(std::shared_ptr<Monster> monster, engine::Vector3 position,
                               CastleCoreAnimation* goal, std::optional<int> unitCount);

    // Every unit placed, with its monster and the castle it is to march on: for logs and tests.
    std::function<void(MonsterCoreAnimation& unit, const Monster& monster, const CastleCoreAnimation* goal)>
        onPlaced;

private:
    engine::Task<> ShowMonsterAnimation(engine::Ref<MonsterCoreAnimation> unit,
                                        std::shared_ptr<Monster> monster,
                                        engine::Ref<CastleCoreAnimation> goal);
    void OnSummonRequest(MonsterCoreAnimation& unit);
    // The routine on the host, holding while the battle is paused; none once the battle has gone.
    engine::RoutineHandle RunInBattle(engine::Routine routine) const;

    std::weak_ptr<BattleContext> battle_;
    engine::Behaviour& host_;
    engine::Ref<engine::GameObject> unitArea_;
    engine::Ref<engine::GameObject> weaponArea_;
    UnitLooks looks_;
};

} // namespace battle
