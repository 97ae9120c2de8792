#pragma once

#include "engine/behaviour.h"

#include <memory>

namespace battle {

class BattleContext;

// A behaviour on a battle's field that the battle steps once a frame with the frame time: castles
// fire, units act, weapons fly. It holds its battle weakly, and finds none once the battle has gone.
class BattleBehaviour : public engine::Behaviour {
public:
    virtual void BattleStep(float deltaSeconds) = 0;
    std::shared_ptr<BattleContext> Battle() const { return battle_.lock(); }
    // A routine of this behaviour that holds while its battle is paused.
    engine::RoutineHandle StartBattleRoutine(engine::Routine routine);

protected:
    std::weak_ptr<BattleContext> battle_;
};

} // namespace battle
