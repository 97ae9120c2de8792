#include "app/headless_runner.h"

#include "app/game_session.h"
#include "app/stop_signals.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace app {

std::optional<std::int64_t> HeadlessFrameLimit(const Options& options) {
    if (options.frames) {
        return options.frames;
    }
    if (options.seconds) {
        return static_cast<std::int64_t>(std::ceil(*options.seconds / HeadlessFrameSeconds));
    }
    return std::nullopt;
}

int RunHeadless(const Options& options, std::ostream& errors) {
    // First, so a stop that comes once the data folder exists is always a clean stop.
    const StopSignals stop;
    const std::unique_ptr<GameSession> session = GameSession::Open(options, errors);
    if (session == nullptr) {
        return 1;
    }
    engine::World& world = session->GetWorld();

    const std::optional<std::int64_t> limit = HeadlessFrameLimit(options);
    // Without a limit the run keeps to real time, so game time and wall-clock time agree.
    const auto frameDuration = std::chrono::duration<double>(HeadlessFrameSeconds);
    auto nextFrame = std::chrono::steady_clock::now();
    for (std::int64_t frame = 0; !stop.Requested() && (!limit || frame < *limit); ++frame) {
        world.Step(HeadlessFrameSeconds);
        if (!limit) {
            nextFrame += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frameDuration);
            std::this_thread::sleep_until(nextFrame);
        }
    }
    return 0;
}

} // namespace app
