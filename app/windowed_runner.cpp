#include "app/windowed_runner.h"

#include "app/desktop_services.h"
#include "app/frame_pacer.h"
#include "app/frame_stats.h"
#include "app/game_session.h"
#include "app/headless_runner.h"
#include "app/option_script.h"
#include "app/scoped_text_measurer.h"
#include "app/script/game_script_host.h"
#include "app/script/script_runner.h"
#include "app/stop_signals.h"
#include "app/window_input.h"
#include "engine/clock.h"
#include "engine/sdl/sdl_battery.h"
#include "engine/sdl/sdl_font.h"
#include "engine/sdl/window_renderer.h"
#include "state/services/services.h"

#include <memory>
#include <ostream>

namespace app {
namespace {

// The window as the game's front end for as long as the window lives: "move to the background"
// minimises it; it draws no tap particle.
class WindowFrontEnd final : public services::FrontEndPort {
public:
    explicit WindowFrontEnd(engine::sdl::SdlWindow& window) : window_(window) {
        services::Services::Install(*this);
    }
    ~WindowFrontEnd() override { services::Services::Uninstall(*this); }
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    void MoveToBackground() override { window_.Minimize(); }
    void EmitTapParticle(engine::Vector3) override {}

private:
    engine::sdl::SdlWindow& window_;
};

// The header reads the machine's battery while the window lives; headless runs keep none, so they
// repeat on any machine.
class MachineBattery {
public:
    MachineBattery() { engine::SetBattery(&battery_); }
    ~MachineBattery() { engine::SetBattery(nullptr); }
    MachineBattery(const MachineBattery&) = delete;
    MachineBattery& operator=(const MachineBattery&) = delete;

private:
    engine::sdl::SdlBattery battery_;
};

// Steps the world at the target frame rate (a script's at the fixed frame time) until the window
// closes, a stop is asked or the script ends: 0, or 1 at a script step that did not hold.
int RunFrames(engine::sdl::SdlWindow& window, engine::World& world, ScriptRunner* runner, FrameStats* stats,
              const StopSignals& stop) {
    FramePacer pacer(engine::GetClock());
    while (!stop.Requested() && FeedWindowEvents(window.PollEvents(), world)) {
        const engine::Input& input = world.GetInput();
        window.SetTextInput(input.TextInputWanted(), input.TextInputRect());
        // A script steps the headless run's fixed frame time, so both runs see the same frames.
        float frameSeconds = HeadlessFrameSeconds;
        if (runner != nullptr) {
            const ScriptRunner::Status status = runner->BeforeFrame();
            if (status != ScriptRunner::Status::Running) {
                return status == ScriptRunner::Status::Failed ? 1 : 0;
            }
        } else {
            frameSeconds = static_cast<float>(pacer.MeasureFrame());
        }
        StepFrame(world, frameSeconds, stats);
        pacer.WaitForNextFrame(runner != nullptr ? HeadlessFrameSeconds : 1.0 / world.TargetFrameRate());
    }
    return 0;
}

} // namespace

int RunWindowed(const Options& options, std::ostream& output, std::ostream& errors) {
    std::optional<ScriptRunner> runner;
    OptionScript read = ReadOptionScript(options, errors);
    if (read.failed) {
        return 2;
    }
    std::optional<Script> script = std::move(read.script);
    // First, so a stop that comes once the session exists ends the loop and the session saves.
    const StopSignals stop;
    const ScreenSize size = options.size.value_or(StartWindowSize);
    engine::sdl::SdlWindow window("castle-cards", size.width, size.height);
    if (!window.IsOpen()) {
        errors << "castle-cards: cannot open a window (" << window.Error() << "); try --headless\n";
        return 1;
    }
    const engine::sdl::SdlFont font;
    const ScopedTextMeasurer measurer(font);
    engine::sdl::WindowRenderer windowRenderer(window, font);
    const std::unique_ptr<GameSession> session = GameSession::Open(options, errors);
    if (session == nullptr) {
        return 1;
    }
    engine::World& world = session->GetWorld();
    if (window.PixelWidth() > 0 && window.PixelHeight() > 0) {
        world.MainCamera().SetScreenSize(window.PixelWidth(), window.PixelHeight());
    }
    world.SetRenderer(&windowRenderer);
    const WindowFrontEnd frontEnd(window);
    const WindowClipboard clipboard(window);
    const DesktopLinks links;
    const MachineBattery battery;

    GameScriptHost host(
        world, [&windowRenderer](const engine::ui::DrawList& list, const std::filesystem::path& file) {
            return windowRenderer.SaveScreenshot(list, file);
        });
    if (script) {
        runner.emplace(std::move(*script), host, HeadlessFrameSeconds, errors);
    }
    const auto stats = options.frameStats ? std::make_unique<FrameStats>(engine::GetClock()) : nullptr;
    const int status = RunFrames(window, world, runner ? &*runner : nullptr, stats.get(), stop);
    if (stats) {
        stats->Report(output);
    }
    return status;
}

} // namespace app
