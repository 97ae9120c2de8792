#include "app/headless_runner.h"

#include "app/frame_pacer.h"
#include "app/frame_stats.h"
#include "app/game_session.h"
#include "app/memory_clipboard.h"
#include "app/option_script.h"
#include "app/scoped_text_measurer.h"
#include "app/script/game_script_host.h"
#include "app/script/script_runner.h"
#include "app/stop_signals.h"
#include "engine/clock.h"
#include "engine/null_renderer.h"
#include "engine/sdl/offscreen_renderer.h"
#include "engine/sdl/sdl_font.h"

#include <cmath>
#include <memory>
#include <ostream>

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

int RunScript(Script script, engine::World& world, const engine::sdl::SdlFont& font, const StopSignals& stop,
              std::ostream& errors, FrameStats* stats, FramePacer* pacer) {
    engine::sdl::OffscreenRenderer offscreen(font);
    GameScriptHost host(world,
                        [&offscreen](const engine::ui::DrawList& list, const std::filesystem::path& file) {
                            offscreen.Draw(list);
                            return offscreen.SavePng(file);
                        });
    ScriptRunner runner(std::move(script), host, HeadlessFrameSeconds, errors);
    while (!stop.Requested()) {
        switch (runner.BeforeFrame()) {
        case ScriptRunner::Status::Finished:
            return 0;
        case ScriptRunner::Status::Failed:
            return 1;
        case ScriptRunner::Status::Running:
            StepFrame(world, HeadlessFrameSeconds, stats);
            if (pacer != nullptr) {
                pacer->WaitForNextFrame(HeadlessFrameSeconds);
            }
            break;
        }
    }
    return 0;
}

namespace {

// Steps the world for the frames or seconds asked, else until a stop; paced when there is a pacer.
void RunFrames(const Options& options, engine::World& world, const StopSignals& stop, FrameStats* stats,
               FramePacer* pacer) {
    const std::optional<std::int64_t> limit = HeadlessFrameLimit(options);
    for (std::int64_t frame = 0; !stop.Requested() && (!limit || frame < *limit); ++frame) {
        StepFrame(world, HeadlessFrameSeconds, stats);
        if (pacer != nullptr) {
            pacer->WaitForNextFrame(HeadlessFrameSeconds);
        }
    }
}

} // namespace

int RunHeadless(const Options& options, std::ostream& output, std::ostream& errors) {
    OptionScript read = ReadOptionScript(options, errors);
    if (read.failed) {
        return 2;
    }
    std::optional<Script> script = std::move(read.script);
    // First, so a stop that comes once the data folder exists is always a clean stop.
    const StopSignals stop;
    // Text is measured with the window's font, so a headless run lays out what a window shows.
    const engine::sdl::SdlFont font;
    const ScopedTextMeasurer measurer(font);
    engine::NullRenderer renderer;
    const std::unique_ptr<GameSession> session = GameSession::Open(options, errors);
    if (session == nullptr) {
        return 1;
    }
    engine::World& world = session->GetWorld();
    const MemoryClipboard clipboard;
    const ScreenSize size = options.size.value_or(HeadlessScreenSize);
    world.MainCamera().SetScreenSize(size.width, size.height);
    world.SetRenderer(&renderer);
    const auto stats = options.frameStats ? std::make_unique<FrameStats>(engine::GetClock()) : nullptr;
    // A run with no end keeps to real time too, so game time and wall-clock time agree.
    const bool paced = options.realTime || (!script && !HeadlessFrameLimit(options));
    const auto pacer = paced ? std::make_unique<FramePacer>(engine::GetClock()) : nullptr;
    int status = 0;
    if (script) {
        status = RunScript(std::move(*script), world, font, stop, errors, stats.get(), pacer.get());
    } else {
        RunFrames(options, world, stop, stats.get(), pacer.get());
    }
    if (stats) {
        stats->Report(output);
    }
    // A run whose game could not be saved must not look like a clean one.
    if (!session->Close() && status == 0) {
        errors << "castle-cards: the game or its preferences could not be saved; see the log\n";
        return 1;
    }
    return status;
}

} // namespace app
