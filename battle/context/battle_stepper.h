#pragma once

#include "engine/behaviour.h"

#include <memory>

namespace battle {

class BattleContext;

// The battle scene's behaviour that steps its battle once per frame with the frame time, and
// hosts the battle's own sequences. It steps nothing once the context is gone.
class BattleStepper final : public engine::Behaviour {
public:
    void SetContext(std::weak_ptr<BattleContext> context) { context_ = std::move(context); }

protected:
    void Update() override;

private:
    std::weak_ptr<BattleContext> context_;
};

} // namespace battle
