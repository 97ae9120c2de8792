#pragma once

#include "engine/task.h"

#include <string>

// Development cheats run once the saved game has loaded: plenty of gold and wood, every building,
// castle progress and two extra monsters. Only in builds that neither save nor run as production.
class DebugCode {
public:
    // Nothing awaits it.
    static engine::Task<> Run();
    // Starts both extra monsters without awaiting them.
    static void AddCard();
    static engine::Task<> AddMonster(std::string name);
};
