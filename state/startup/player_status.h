#pragma once

#include "engine/date_time.h"
#include "engine/timer_scheduler.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The player's transient UI state that the driver shares with the sound effects, and the named UI
// sounds. A named sound plays one frame after the request at its volume times the effect-volume
// preference; a sound that is not forced, other than "Tap", opens a 10-frame window in which the
// other sounds that are not forced are dropped. Main thread only.
class PlayerStatus {
public:
    // Starts a one-shot timer of some frames; the sound manager installs its world's.
    using FrameScheduler = std::function<engine::TimerHandle(int frames, std::function<void()> action)>;

    static constexpr int SuppressFrames = 10;
    // The named UI sounds, each the clip at SoundClipFolder + name.
    static constexpr std::array<std::string_view, 13> SoundNames{
        "Tap",      "Select", "Close",  "ShowDialog", "Cancel", "ShowNotification", "Sell", "Reward",
        "Recovery", "Death",  "Summon", "Prayer",     "Gold"};
    static constexpr std::string_view SoundClipFolder = "Sounds/SE/";
    static constexpr float DefaultVolume = 0.7f;

    // Device UTC time of the last banner tap not yet handed to the preference store.
    static std::optional<engine::DateTime> AdTapTime;
    // True while other UI sounds are suppressed.
    static bool PlayOtherSENow;
    // Cleared when a touch begins.
    static bool UsingCamera;

    // Plays the named UI sound through the sound manager. "Death" plays at once and opens no window.
    // Without a scheduler every sound plays at once and no window opens.
    static void PlaySE(const std::string& name, float soundVolume = DefaultVolume, bool isForce = false);
    // Opens the window, or keeps it open for SuppressFrames more frames.
    static void NotUseTapEffect();

    static void PlaySEToTap() { PlaySE("Tap", 0.5f); }
    static void PlaySEToSelect() { PlaySE("Select", 0.7f); }
    static void PlaySEToClose() { PlaySE("Close", 0.9f); }
    static void PlaySEToShowDialog() { PlaySE("ShowDialog", 0.9f); }
    static void PlaySEToCancel() { PlaySE("Cancel", 1.0f); }
    static void PlaySEToShowNotification() { PlaySE("ShowNotification", 1.0f); }
    static void PlaySEToSell() { PlaySE("Sell", 1.0f, true); }
    static void PlaySEToReward() { PlaySE("Reward", 1.0f, true); }
    static void PlaySEToRecovery() { PlaySE("Recovery", 1.0f, true); }
    static void PlaySEToDeath() { PlaySE("Death", 1.0f, true); }
    static void PlaySEToSummon() { PlaySE("Summon", 1.0f, true); }
    static void PlaySEToPrayer() { PlaySE("Prayer", 1.0f, true); }
    static void PlaySEToGold() { PlaySE("Gold", 1.0f, true); }

    // Empty removes the scheduler (and what it would have run stays due on its world).
    static void SetScheduler(FrameScheduler scheduler);
    // Back to the state of a new run.
    static void Reset();

private:
    static void PlayNow(const std::string& name, float soundVolume);

    static inline FrameScheduler scheduler_;
    static inline engine::TimerHandle window_;
};
