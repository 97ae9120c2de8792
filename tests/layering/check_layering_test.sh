#!/usr/bin/env bash
# The layering check passes on a tree that keeps the folder and room orders and names every wrong
# include of a planted one.
# Usage: check_layering_test.sh CHECK_SCRIPT
set -euo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

# Appends one include line per target to the file; a target is written as it stands in the include,
# "quoted" or <angled>.
plant() {
    mkdir -p "$tree/$(dirname "$1")"
    printf '#include %s\n' "${@:2}" >>"$tree/$1"
}

plant engine/clock.h '"engine/log.h"'
plant engine/sdl/window.cpp '"engine/sdl/window.h"' '"engine/clock.h"' '<SDL.h>'
plant platform/crypto.cpp '"engine/clock.h"'
plant backend/store.cpp '"platform/crypto.h"' '"engine/log.h"'
plant state/config/settings.cpp '"platform/settings_file.h"'
plant state/util/util.cpp '"state/config/settings.h"'
plant state/models/monster.cpp '"state/masters/monster_master.h"' '"state/persist/storage.h"' \
    '"state/services/services.h"' '"state/util/util.h"' '"backend/store.h"'
plant state/startup/data_center.cpp '"state/rules/chest_draw.h"' '"state/models/game_data.h"'
plant online/chat.cpp '"state/models/monster.h"' '"backend/store.h"'
plant presentation/dialog/dialog.cpp '"online/chat.h"' '"state/text/localization.h"'
plant battle/units/unit.cpp '"presentation/dialog/dialog.h"' '"battle/weapons/weapon.h"'
plant battle/results/battle_results.cpp '"battle/scene/battle_scene.h"' '"battle/context/battle_context.h"'
plant screens/main/main_screen.cpp '"battle/scene/battle_scene.h"'
plant app/main.cpp '"engine/sdl/window.h"' '"online/chat.h"' '"screens/main/main_screen.h"'
plant server/main.cpp '"backend/store.h"' '"platform/crypto.h"' '"engine/log.h"' '"server/options.h"'
plant tools/validate.cpp '"state/masters/monster_master.h"' '"tools/violation.h"'
plant tests/app/run_test.cpp '"engine/sdl/window.h"' '"tests/support/frame_pump.h"' '<SDL_image.h>'
plant bench/frame_bench.cpp '"engine/world.h"' '"nlohmann/json.hpp"' '"engine/sdl/offscreen_renderer.h"'
"$check" "$tree"

# One wrong include in every folder and room order the check enforces.
plant engine/world.cpp '"state/models/monster.h"'
plant platform/crypto.cpp '"engine/sdl/window.h"'
plant backend/store.cpp '"state/models/monster.h"'
plant state/config/settings.cpp '"state/util/util.h"'
plant state/util/util.cpp '"state/startup/data_center.h"'
plant state/models/monster.cpp '"state/rules/chest_draw.h"'
plant state/masters/monster_master.cpp '"state/models/monster.h"'
plant state/widgets/panel.cpp '"state/models/monster.h"'
plant state/loose.cpp '"state/models/monster.h"'
plant online/chat.cpp '"presentation/dialog/dialog.h"' '"tests/support/frame_pump.h"'
plant presentation/ui/text.cpp '<SDL_ttf.h>'
plant battle/units/unit.cpp '"screens/main/main_screen.h"'
plant battle/sensors/target_sensor.cpp '"battle/units/monster.h"'
plant battle/scene/outcome.cpp '"battle/results/stage_clear_dialog.h"'
plant battle/navigation/agent.cpp '"battle/context/motion.h"'
plant screens/main/main_screen.cpp '"app/launcher.h"'
plant app/main.cpp '"server/options.h"'
plant server/main.cpp '"state/models/monster.h"' '<SDL.h>'
plant tools/validate.cpp '"engine/sdl/window.h"' '"server/options.h"'
expected='engine/world.cpp:1: includes "state/models/monster.h": engine/ comes before state/
platform/crypto.cpp:2: includes "engine/sdl/window.h": only app/ and engine/sdl/ include engine/sdl
backend/store.cpp:3: includes "state/models/monster.h": backend/ comes before state/
state/config/settings.cpp:2: includes "state/util/util.h": state/config/ comes before state/util/
state/util/util.cpp:2: includes "state/startup/data_center.h": state/util/ comes before state/startup/
state/models/monster.cpp:6: includes "state/rules/chest_draw.h": state/models/ comes before state/rules/
state/masters/monster_master.cpp:1: includes "state/models/monster.h": state/masters/ comes before state/models/
state/widgets/panel.cpp:1: includes "state/models/monster.h": state/widgets/ is not one of state/'"'"'s rooms: config util text persist services masters models rules startup
state/loose.cpp:1: includes "state/models/monster.h": state/loose.cpp is in none of state/'"'"'s rooms
online/chat.cpp:3: includes "presentation/dialog/dialog.h": online/ comes before presentation/
online/chat.cpp:4: includes "tests/support/frame_pump.h": the code folders include no tests/
presentation/ui/text.cpp:1: includes <SDL_ttf.h>: only engine/sdl/ includes SDL
battle/units/unit.cpp:3: includes "screens/main/main_screen.h": battle/ comes before screens/
battle/sensors/target_sensor.cpp:1: includes "battle/units/monster.h": battle/sensors/ comes before battle/units/
battle/scene/outcome.cpp:1: includes "battle/results/stage_clear_dialog.h": battle/scene/ comes before battle/results/
battle/navigation/agent.cpp:1: includes "battle/context/motion.h": battle/navigation/ is not one of battle/'"'"'s rooms: context sensors weapons units objects scene results
screens/main/main_screen.cpp:2: includes "app/launcher.h": screens/ comes before app/
app/main.cpp:4: includes "server/options.h": the code folders include no server/
server/main.cpp:5: includes "state/models/monster.h": server/ includes engine/, platform/, backend/ and itself only
server/main.cpp:6: includes <SDL.h>: only engine/sdl/ includes SDL
tools/validate.cpp:3: includes "engine/sdl/window.h": only app/ and engine/sdl/ include engine/sdl
tools/validate.cpp:4: includes "server/options.h": tools/ includes the code folders and itself only'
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
