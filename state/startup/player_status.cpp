#include "state/startup/player_status.h"

#include "engine/run_statics.h"
#include "state/hooks/startup_hooks.h"

std::optional<engine::DateTime> PlayerStatus::AdTapTime;
bool PlayerStatus::PlayOtherSENow = false;
bool PlayerStatus::UsingCamera = false;

namespace {

const engine::RunStaticReset reset{engine::ResetOrder::Values, [] {
                                       PlayerStatus::AdTapTime.reset();
                                       PlayerStatus::PlayOtherSENow = false;
                                       PlayerStatus::UsingCamera = false;
                                   }};

} // namespace

void PlayerStatus::PlaySEToTap() {
    if (PlayOtherSENow) {
        return;
    }
    StartupHooks::Call(StartupHooks::Instance().playMenuSe, std::string("Tap"), TapVolume);
}
