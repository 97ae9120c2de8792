#!/usr/bin/env bash
# The layering check passes on a tree that keeps the folder order and names every wrong include
# of a planted one.
# Usage: check_layering_test.sh CHECK_SCRIPT
set -euo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

plant() {
    mkdir -p "$tree/$(dirname "$1")"
    printf '#include "%s"\n' "${@:2}" >>"$tree/$1"
}

plant engine/clock.h "engine/log.h"
plant engine/sdl/window.cpp "engine/sdl/window.h" "engine/clock.h"
plant platform/crypto.cpp "engine/clock.h"
plant state/models/monster.cpp "state/masters/monster_master.h" "state/persist/storage.h" "platform/crypto.h"
plant online/chat.cpp "screens/main/main_screen.h" "state/models/monster.h"
plant app/main.cpp "engine/sdl/window.h" "online/chat.h"
plant tools/validate.cpp "state/masters/monster_master.h" "tools/violation.h"
plant tests/app/run_test.cpp "engine/sdl/window.h" "tests/support/frame_pump.h"
plant bench/frame_bench.cpp "engine/world.h" "nlohmann/json.hpp"
plant battle/results/battle_results.cpp "battle/scene/battle_scene.h" "battle/context/battle_context.h"
plant battle/units/castle.cpp "battle/weapons/weapon.h" "battle/units/castle.h" "presentation/help/help.h"
"$check" "$tree"

plant engine/world.cpp "state/models/monster.h"
plant platform/crypto.cpp "engine/sdl/window.h"
plant state/masters/monster_master.cpp "state/models/monster.h"
plant state/util/util.cpp "state/startup/data_center.h"
plant battle/units/unit.cpp "screens/main/main_screen.h"
plant online/chat.cpp "tests/support/frame_pump.h"
plant tools/validate.cpp "engine/sdl/window.h"
plant battle/sensors/target_sensor.cpp "battle/units/monster.h"
plant battle/navigation/agent.cpp "battle/context/motion.h"
plant battle/scene/outcome.cpp "battle/results/stage_clear_dialog.h"
expected='engine/world.cpp:1: includes "state/models/monster.h": engine/ comes before state/
battle/units/unit.cpp:1: includes "screens/main/main_screen.h": battle/ comes before screens/
battle/sensors/target_sensor.cpp:1: includes "battle/units/monster.h": battle/sensors/ comes before battle/units/
battle/navigation/agent.cpp:1: includes "battle/context/motion.h": battle/ keeps its files in its rooms: context sensors weapons units objects scene results
battle/scene/outcome.cpp:1: includes "battle/results/stage_clear_dialog.h": battle/scene/ comes before battle/results/
online/chat.cpp:3: includes "tests/support/frame_pump.h": the code folders include no tests/
platform/crypto.cpp:2: includes "engine/sdl/window.h": only app/ and engine/sdl/ include engine/sdl
state/masters/monster_master.cpp:1: includes "state/models/monster.h": state/masters/ comes before the models and the start-up
state/util/util.cpp:1: includes "state/startup/data_center.h": state/util/ comes before the models and the start-up
tools/validate.cpp:3: includes "engine/sdl/window.h": only app/ and engine/sdl/ include engine/sdl'
set +e
actual=$("$check" "$tree" 2>/dev/null)
status=$?
set -e
if [[ $status -ne 1 ]]; then
    echo "the check exited with $status on the planted includes, not 1" >&2
    exit 1
fi
if [[ $(sort <<<"$actual") != $(sort <<<"$expected") ]]; then
    echo "the check named other includes than the planted ones:" >&2
    diff <(sort <<<"$expected") <(sort <<<"$actual") >&2
    exit 1
fi
