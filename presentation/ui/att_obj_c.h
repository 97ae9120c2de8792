#pragma once

#include <cstdint>

// Handheld vibration. The desktop has no vibrator, so every call does nothing.
class AttObjC {
public:
    static void ShortVibration() {}
    static void Vibrate(std::int64_t /*milliseconds*/) {}
    static void PlaySound(int /*n*/) {}
};
