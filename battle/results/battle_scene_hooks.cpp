/*
 * Keeps one hooks object for the whole program and empties its handlers on the run-statics reset.
 */
#include "battle/results/battle_scene_hooks.h"

#include "engine/run_statics.h"

namespace {

BattleSceneHooks hooks;
const engine::RunStaticReset reset{engine::ResetOrder::Values, [] { hooks = BattleSceneHooks{}; }};

} // namespace

BattleSceneHooks& BattleSceneHooks::Instance() {
    return hooks;
}
