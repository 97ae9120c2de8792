#pragma once

#include "state/models/daily_event.h"

#include <string>

// A day's task on that target with its progress, goal and reward in cards.
inline DailyEvent MakeDailyEvent(const std::string& target, int progress, int count, int reward) {
    DailyEvent event;
    event.targetAssetsName = target;
    event.progess = progress;
    event.targetCount = count;
    event.reward = reward;
    return event;
}
