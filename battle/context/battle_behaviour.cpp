/*
 * Starts a behaviour's routine under its battle's pause, or as a plain routine when there is no
 * battle.
 */
#include "battle/context/battle_behaviour.h"

#include "battle/context/battle_context.h"

namespace battle {

engine::RoutineHandle BattleBehaviour::StartBattleRoutine(engine::Routine routine) {
    if (const auto context = Battle()) {
        return context->StartRoutine(*this, std::move(routine));
    }
    return StartRoutine(std::move(routine));
}

} // namespace battle
