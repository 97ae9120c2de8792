#include "state/hooks/game_hooks.h"

#include "engine/run_statics.h"

GameHooks& GameHooks::Instance() {
    static GameHooks hooks;
    return hooks;
}

namespace {

// A new run starts with no handler installed.
const engine::RunStaticReset reset{engine::ResetOrder::Values, [] { GameHooks::Instance() = {}; }};

} // namespace
