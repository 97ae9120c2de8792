#pragma once

#include "engine/date_time.h"

#include <optional>

// The player's transient UI state that the driver shares with the sound effects. Main thread only.
class PlayerStatus {
public:
    // Device UTC time of the last banner tap not yet handed to the preference store.
    static inline std::optional<engine::DateTime> AdTapTime;
    // True while other UI sounds are suppressed.
    static inline bool PlayOtherSENow = false;
    // Cleared when a touch begins.
    static inline bool UsingCamera = false;

    static constexpr float TapVolume = 0.5f;

    // The "Tap" sound; silent while other sounds are suppressed.
    static void PlaySEToTap();
};
