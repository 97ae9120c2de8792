/*
 * Turns elapsed battle seconds into the clock's text and two flags, keeping no state between
 * calls.
 */
#include "battle/scene/battle_clock.h"

#include <cstdio>

namespace battle {

ClockFace BattleClock::Face(float elapsedTime, bool tutorial) {
    if (tutorial) {
        return {"∞", false, false};
    }
    ClockFace face;
    face.doublePhase = IsDoublePhase(elapsedTime);
    if (LimitTime > elapsedTime) {
        // The cast drops the fraction: with 0.5 seconds left the text already reads 0:00 while
        // timeOut stays false.
        const int seconds = static_cast<int>(LimitTime - elapsedTime);
        char text[16];
        std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
        face.text = text;
    } else {
        face.text = "0:00";
        face.timeOut = true;
    }
    return face;
}

} // namespace battle
