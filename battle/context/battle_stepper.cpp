/*
 * Locking the weak pointer keeps the battle alive until its step has returned.
 */
#include "battle/context/battle_stepper.h"

#include "battle/context/battle_context.h"
#include "engine/world.h"

namespace battle {

void BattleStepper::Update() {
    if (const auto context = context_.lock()) {
        context->Step(GetWorld().DeltaTime());
    }
}

} // namespace battle
