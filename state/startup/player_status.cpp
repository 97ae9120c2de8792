#include "state/startup/player_status.h"

#include "state/hooks/startup_hooks.h"

void PlayerStatus::PlaySEToTap() {
    if (PlayOtherSENow) {
        return;
    }
    StartupHooks::Call(StartupHooks::Instance().playMenuSe, std::string("Tap"), TapVolume);
}
