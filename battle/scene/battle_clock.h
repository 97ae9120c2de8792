#pragma once

#include <string>

namespace battle {

// The battle clock's face at a point of the battle.
struct ClockFace {
    std::string text;
    // The last part of the battle, in which the points fill twice as fast: shown orange.
    bool doublePhase = false;
    // The time is up: the player's castle falls.
    bool timeOut = false;
};

class BattleClock {
public:
    static constexpr float LimitTime = 300;
    static constexpr float DoubleLimieTime = 120;

    // Outside the tutorial: the whole seconds left as "m:ss" ("4:59" on the first frame), "0:00"
    // once the limit is reached. The tutorial's clock reads "∞" and never runs out.
    static ClockFace Face(float elapsedTime, bool tutorial);
    static bool IsDoublePhase(float elapsedTime) { return elapsedTime >= LimitTime - DoubleLimieTime; }
};

} // namespace battle
