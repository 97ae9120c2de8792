/*
 * Plays the named UI sounds and keeps the short window in which unforced ones are dropped. PlaySE
 * consults PlayOtherSENow when a sound is requested; NotUseTapEffect raises that flag, and a frame
 * timer from the installed scheduler lowers it again.
 */
#include "state/startup/player_status.h"

#include "engine/run_statics.h"
#include "state/config/game_settings.h"
#include "state/services/services.h"

std::optional<engine::DateTime> PlayerStatus::AdTapTime;
bool PlayerStatus::PlayOtherSENow = false;
bool PlayerStatus::UsingCamera = false;

namespace {

const engine::RunStaticReset reset{engine::ResetOrder::Values, [] { PlayerStatus::Reset(); }};

} // namespace

void PlayerStatus::PlaySE(const std::string& name, float soundVolume, bool isForce) {
    if (!isForce && PlayOtherSENow) {
        return;
    }
    if (name == "Death" || !scheduler_) {
        PlayNow(name, soundVolume);
        return;
    }
    // The effect-volume preference is read when the sound plays.
    scheduler_(1, [name, soundVolume] { PlayNow(name, soundVolume); });
    // For example, "Select" at frame 0 opens the window, "Close" at frame 5 is dropped, and the
    // forced "Sell" at frame 6 plays without extending it.
    if (!isForce && name != "Tap") {
        NotUseTapEffect();
    }
}

void PlayerStatus::NotUseTapEffect() {
    if (!scheduler_) {
        return;
    }
    PlayOtherSENow = true;
    // One window at a time: a later opening keeps it open for its own full 10 frames.
    window_.Cancel();
    window_ = scheduler_(SuppressFrames, [] { PlayOtherSENow = false; });
}

void PlayerStatus::SetScheduler(FrameScheduler scheduler) {
    scheduler_ = std::move(scheduler);
    // With the timer cancelled nothing else would end an open window, so the flag is lowered here.
    if (!scheduler_) {
        window_.Cancel();
        PlayOtherSENow = false;
    }
}

void PlayerStatus::Reset() {
    AdTapTime.reset();
    PlayOtherSENow = false;
    UsingCamera = false;
    SetScheduler({});
}

void PlayerStatus::PlayNow(const std::string& name, float soundVolume) {
    services::Services::Sounds().PlayMenuSe(name, GameSettings::EffectSoundVolume() * soundVolume);
}
