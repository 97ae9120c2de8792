#pragma once

#include <functional>

namespace engine {
class Clock;
}

namespace app {

// Keeps a loop to real time on the engine's clock: it measures each frame and sleeps out what is
// left of the frame's time.
class FramePacer {
public:
    // A frame longer than this (a stall, a debugger) counts as this long, so the game does not leap;
    // a loop that fell further behind starts again from now rather than rushing to catch up.
    static constexpr double LongestFrameSeconds = 0.25;

    using Sleep = std::function<void(double seconds)>;
    explicit FramePacer(const engine::Clock& clock, Sleep sleep = SleepThread);

    // Seconds since the last call (or since the pacer was made), at most LongestFrameSeconds.
    double MeasureFrame();
    // Sleeps until frameSeconds after the previous frame's deadline.
    void WaitForNextFrame(double frameSeconds);

    static void SleepThread(double seconds);

private:
    const engine::Clock& clock_;
    Sleep sleep_;
    double lastMeasure_;
    double deadline_;
};

} // namespace app
