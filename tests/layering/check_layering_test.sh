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
plant backend/service.cpp "platform/crypto.h" "backend/store.h"
plant online/chat.cpp "backend/api.h" "state/models/monster.h"
plant screens/main/main_screen.cpp "online/chat.h"
plant server/main.cpp "backend/service.h" "platform/crypto.h"
plant app/main.cpp "engine/sdl/window.h" "online/chat.h"
plant tools/validate.cpp "state/masters/monster_master.h" "tools/violation.h"
plant tests/app/run_test.cpp "engine/sdl/window.h" "tests/support/frame_pump.h"
plant bench/frame_bench.cpp "engine/world.h" "nlohmann/json.hpp"
"$check" "$tree"

plant engine/world.cpp "state/models/monster.h"
plant platform/crypto.cpp "engine/sdl/window.h"
plant state/masters/monster_master.cpp "state/models/monster.h"
plant state/util/util.cpp "state/startup/data_center.h"
plant battle/units/unit.cpp "screens/main/main_screen.h"
plant online/chat.cpp "tests/support/frame_pump.h"
plant online/chat.cpp "presentation/dialog/dialog.h"
plant backend/service.cpp "engine/world.h"
plant server/main.cpp "state/models/monster.h"
plant tools/validate.cpp "engine/sdl/window.h"
expected='engine/world.cpp:1: includes "state/models/monster.h": engine/ comes before state/
battle/units/unit.cpp:1: includes "screens/main/main_screen.h": battle/ comes before screens/
online/chat.cpp:3: includes "tests/support/frame_pump.h": the code folders include no tests/
online/chat.cpp:4: includes "presentation/dialog/dialog.h": online/ comes before presentation/
backend/service.cpp:3: includes "engine/world.h": backend/ knows nothing of the engine
server/main.cpp:3: includes "state/models/monster.h": server/ includes only backend/ and platform/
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
