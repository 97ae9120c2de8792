#include "engine/behaviour.h"

#include "engine/game_object.h"
#include "engine/world.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    enabled_ = enabled;
    RefreshRuns();
}

void Behaviour::RefreshRuns() {
    runs_ = enabled_ && started_ && Attached() && GetGameObject().Runs();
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
