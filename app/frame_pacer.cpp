/*
 * Measures frames and sleeps towards a running deadline; the two keep separate times, both
 * starting from the clock's reading at construction.
 */
#include "app/frame_pacer.h"

#include "engine/clock.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace app {

FramePacer::FramePacer(const engine::Clock& clock, Sleep sleep)
    : clock_(clock), sleep_(std::move(sleep)), lastMeasure_(clock.MonotonicSeconds()),
      deadline_(lastMeasure_) {}

double FramePacer::MeasureFrame() {
    const double now = clock_.MonotonicSeconds();
    const double elapsed = std::min(now - lastMeasure_, LongestFrameSeconds);
    lastMeasure_ = now;
    return elapsed;
}

void FramePacer::WaitForNextFrame(double frameSeconds) {
    // Counting from the old deadline, not from now, stops lateness from adding up: after waking
    // 0.002 s late, a 0.016 s frame has 0.014 s left.
    deadline_ += frameSeconds;
    const double now = clock_.MonotonicSeconds();
    if (deadline_ < now - LongestFrameSeconds) {
        deadline_ = now;
    }
    if (deadline_ > now) {
        sleep_(deadline_ - now);
    }
}

void FramePacer::SleepThread(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

} // namespace app
