#include "engine/sdl/sdl_battery.h"

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

// Whatever the machine has: a level from 0 to 1, or -1 (no battery, as on most desktops and CI).
TEST(SdlBatteryTest, ReadsALevelFromZeroToOneOrMinusOneWithoutSdlStarted) {
    const BatteryState state = SdlBattery().Read();
    EXPECT_TRUE(state.level == -1 || (state.level >= 0 && state.level <= 1)) << state.level;
    if (state.level == -1) {
        EXPECT_FALSE(state.charging);
    }
}

} // namespace
} // namespace engine::sdl
