#include "state/hooks/game_hooks.h"

GameHooks& GameHooks::Instance() {
    static GameHooks hooks;
    return hooks;
}
