#include "engine/behaviour.h"

#include "engine/game_object.h"
#include "engine/world.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    enabled_ = enabled;
    RefreshRuns();
}

void Behaviour::RefreshRuns() {
    const bool free = enabled_ && Attached() && GetGameObject().Runs();
    runs_ = free && start_ == StartState::Started;
    // An object made active is woken right after this, so Awake runs before the start step.
    if (free && start_ == StartState::Waiting) {
        start_ = StartState::Due;
        GetWorld().ReturnToStart(*this);
    }
}

RoutineHandle Behaviour::StartRoutine(Routine routine, const PauseGroup* group) {
    RoutineHandle handle;
    GetWorld().Failures().Entered(
        [&] { handle = GetWorld().Routines().Start(OwnerLifetime(), std::move(routine), group); });
    return handle;
}

void Behaviour::StopAllRoutines() {
    GetWorld().Routines().StopAll(OwnerLifetime());
}

} // namespace engine
