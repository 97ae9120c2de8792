#include "app/headless_runner.h"

#include "app/game_scenes.h"
#include "engine/world.h"
#include "platform/app_paths.h"

#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <ostream>
#include <system_error>
#include <thread>

namespace app {
namespace {

volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) {
    stopRequested = 1;
}

// Routes SIGINT and SIGTERM to a stop request for the run's duration.
class StopSignals {
public:
    StopSignals() {
        stopRequested = 0;
        previousInterrupt_ = std::signal(SIGINT, RequestStop);
        previousTerminate_ = std::signal(SIGTERM, RequestStop);
    }
    ~StopSignals() {
        std::signal(SIGINT, previousInterrupt_);
        std::signal(SIGTERM, previousTerminate_);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    bool Requested() const { return stopRequested != 0; }

private:
    void (*previousInterrupt_)(int);
    void (*previousTerminate_)(int);
};

bool EnsureDataDirectory(std::ostream& errors) {
    const std::filesystem::path directory = platform::DataDirectory();
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (!error && std::filesystem::is_directory(directory, error)) {
        return true;
    }
    errors << "castle-cards: cannot make the data folder " << directory << ": "
           << (error ? error.message() : "a file of that name is in the way") << '\n';
    return false;
}

} // namespace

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
    if (options.dataDirectory) {
        platform::SetDataDirectory(*options.dataDirectory);
    }
    if (!EnsureDataDirectory(errors)) {
        return 1;
    }
    engine::World world;
    RegisterGameScenes(world);
    world.LoadScene(FirstSceneName);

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
