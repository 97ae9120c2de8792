#include "engine/behaviour.h"

#include "engine/game_object.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    enabled_ = enabled;
    RefreshRuns();
}

void Behaviour::RefreshRuns() {
    runs_ = enabled_ && started_ && Attached() && GetGameObject().Runs();
}

} // namespace engine
