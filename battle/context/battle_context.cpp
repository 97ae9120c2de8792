/*
 * Runs the shared side of one battle: it keeps the lists of castles, units and weapons, steps them
 * each frame, and passes sounds, effects and hit reports to callbacks the scene may set. One pause
 * group ties routines, timers and animators to the battle, so pausing it holds them along with the
 * step. The lists hold plain pointers and own nothing, so each object must be removed before it is
 * destroyed. Ending the battle releases its data, and a null data pointer is the mark of an ended
 * battle.
 */
#include "battle/context/battle_context.h"

#include "battle/context/battle_layers.h"
#include "battle/context/object_core_animation.h"
#include "engine/anim/sprite_animator.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/world.h"
#include "state/models/battle_data.h"

#include <algorithm>

namespace battle {

namespace {

// Removes the first match and keeps the order of the rest, which is the step order. An item not in
// the list is ignored.
template <class T> void EraseOne(std::vector<T*>& list, const T* item) {
    const auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end()) {
        list.erase(found);
    }
}

template <class T> void StepEach(const std::vector<T*>& list, float deltaSeconds) {
    // By index with the count taken now: a step may add units (summons) or weapons.
    const std::size_t count = list.size();
    // Both bounds are needed. With five units, two summoned during the step wait at indices 5 and
    // 6 for the next frame; if units are removed instead, the size check keeps the index inside
    // the shorter list.
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        if (list[i]->GetGameObject().Runs()) {
            list[i]->BattleStep(deltaSeconds);
        }
    }
}

// UnitsMarchingOn returns a reference, so its empty answer must be an object that outlives the
// call.
const std::vector<ObjectCoreAnimation*> NoUnits;

} // namespace

BattleContext::BattleContext(engine::World& world, std::shared_ptr<BattleData> battleData,
                             engine::Behaviour& host)
    : world_(world), host_(host), battleData_(std::move(battleData)) {
    BattleLayers::Apply(world.Triggers());
}

BattleContext::~BattleContext() {
    EndBattle();
}

void BattleContext::EndBattle() {
    // Lifted before the data goes, because SetPaused does nothing once the data is null and could
    // no longer release what the group holds.
    pause_.SetPaused(false);
    // The destructor calls this again after an explicit end; the check keeps Destroy to one call.
    if (battleData_) {
        battleData_->Destroy();
        battleData_.reset();
    }
}

void BattleContext::SetPaused(bool paused) {
    // An ended battle cannot be paused again, so routines and timers still running in its group
    // play out.
    if (battleData_ == nullptr) {
        return;
    }
    battleData_->enable = !paused;
    pause_.SetPaused(paused);
}

engine::RoutineHandle BattleContext::StartRoutine(engine::Behaviour& host, engine::Routine routine) const {
    return host.StartRoutine(std::move(routine), &pause_);
}

engine::TimerHandle BattleContext::AfterSeconds(engine::LifetimeView owner, double seconds,
                                                std::function<void()> callback) const {
    return world_.Timers().AfterSeconds(std::move(owner), seconds, std::move(callback), &pause_);
}

engine::TimerHandle BattleContext::AfterFrames(engine::LifetimeView owner, int frames,
                                               std::function<void()> callback) const {
    return world_.Timers().AfterFrames(std::move(owner), frames, std::move(callback), &pause_);
}

void BattleContext::HoldAnimations(engine::GameObject& object) const {
    if (auto* animator = object.GetComponent<engine::anim::SpriteAnimator>()) {
        animator->JoinPauseGroup(pause_);
    }
    // A paused parent does not hold its children's animators, so each descendant joins the group
    // itself.
    for (engine::GameObject* child : object.Children()) {
        HoldAnimations(*child);
    }
}

void BattleContext::PlayWeaponSound(Weapon::Kind kind) const {
    if (battleData_) {
        battleData_->PlaySound(kind);
    }
}

engine::GameObject* BattleContext::MakeEffect(const std::string& address, engine::Vector3 at) const {
    // An unset callback and one that returns null end alike: a warning and a null result, which
    // callers must expect.
    engine::GameObject* effect = makeEffect ? makeEffect(address, at) : nullptr;
    if (effect == nullptr) {
        engine::LogWarning("The effect \"" + address + "\" could not be made; it is skipped");
    } else {
        HoldAnimations(*effect);
    }
    return effect;
}

void BattleContext::PlayNamedSound(std::string_view sound) const {
    if (playSound) {
        playSound(sound);
    }
}

void BattleContext::ReportDamage(const engine::GameObject* source, const engine::GameObject& target,
                                 int damage) const {
    if (onDamage) {
        onDamage(source, target, damage);
    }
}

void BattleContext::ReportAttack(const engine::GameObject& attacker, const engine::GameObject& target) const {
    if (onAttack) {
        onAttack(attacker, target);
    }
}

void BattleContext::AddCastle(ObjectCoreAnimation& castle) {
    castles_.push_back(&castle);
}

void BattleContext::RemoveCastle(ObjectCoreAnimation& castle) {
    EraseOne(castles_, &castle);
}

// The side is chosen by the goal castle at this moment and is not updated here if the goal changes
// later. Units with a null goal share a side of their own.
void BattleContext::AddUnit(ObjectCoreAnimation& unit) {
    units_.push_back(&unit);
    const ObjectCoreAnimation* goal = unit.GoalCastle();
    auto side = std::find_if(sides_.begin(), sides_.end(), [goal](const Side& s) { return s.goal == goal; });
    if (side == sides_.end()) {
        sides_.push_back({goal, {}});
        // push_back may move the vector's storage, so the iterator from the search is taken anew.
        side = sides_.end() - 1;
    }
    side->units.push_back(&unit);
}

void BattleContext::RemoveUnit(ObjectCoreAnimation& unit) {
    EraseOne(units_, &unit);
    // Searches all sides rather than the one of the present goal, which may differ from the goal
    // the unit was added under. Emptied sides stay for later units.
    for (Side& side : sides_) {
        EraseOne(side.units, &unit);
    }
}

void BattleContext::AddWeapon(BattleBehaviour& weapon) {
    weapons_.push_back(&weapon);
}

void BattleContext::RemoveWeapon(BattleBehaviour& weapon) {
    EraseOne(weapons_, &weapon);
}

// The reference points into the list itself: adding or removing units changes it, and a unit that
// opens a new side may invalidate it. Copy the list to keep it across such calls.
const std::vector<ObjectCoreAnimation*>&
BattleContext::UnitsMarchingOn(const ObjectCoreAnimation* goal) const {
    const auto side =
        std::find_if(sides_.begin(), sides_.end(), [goal](const Side& s) { return s.goal == goal; });
    return side != sides_.end() ? side->units : NoUnits;
}

void BattleContext::Step(float deltaSeconds) {
    // The pause is checked only here; the three parts called on their own step even a paused
    // battle.
    if (Paused()) {
        return;
    }
    StepCastles(deltaSeconds);
    StepUnits(deltaSeconds);
    StepWeapons(deltaSeconds);
}

void BattleContext::StepCastles(float deltaSeconds) {
    StepEach(castles_, deltaSeconds);
}

void BattleContext::StepUnits(float deltaSeconds) {
    StepEach(units_, deltaSeconds);
}

void BattleContext::StepWeapons(float deltaSeconds) {
    StepEach(weapons_, deltaSeconds);
}

} // namespace battle
