#include "app/windowed_runner.h"

#include "app/game_session.h"
#include "app/stop_signals.h"
#include "engine/clock.h"
#include "engine/sdl/sdl_window.h"
#include "state/hooks/startup_hooks.h"

#include <algorithm>
#include <chrono>
#include <ostream>
#include <thread>

namespace app {
namespace {

using engine::sdl::WindowEvent;

// A frame longer than this (a stall, a debugger) counts as this long, so the game does not leap.
constexpr double LongestFrameSeconds = 0.25;

// Feeds one frame's window events into the world; false once the window is closed.
bool FeedEvents(const std::vector<WindowEvent>& events, engine::World& world) {
    engine::Input& input = world.GetInput();
    for (const WindowEvent& event : events) {
        switch (event.type) {
        case WindowEvent::Type::Quit:
            return false;
        case WindowEvent::Type::FocusLost:
            world.SetApplicationPaused(true);
            break;
        case WindowEvent::Type::FocusGained:
            world.SetApplicationPaused(false);
            break;
        case WindowEvent::Type::PointerDown:
            input.PressPointer({event.x, event.y});
            break;
        case WindowEvent::Type::PointerUp:
            input.ReleasePointer({event.x, event.y});
            break;
        case WindowEvent::Type::PointerMove:
            input.MovePointer({event.x, event.y});
            break;
        case WindowEvent::Type::BackKey:
            input.PressKey(engine::BackKey);
            break;
        }
    }
    return true;
}

// The game's "move to the background" minimises the window for as long as the window lives.
class MinimiseOnBackground {
public:
    explicit MinimiseOnBackground(engine::sdl::SdlWindow& window) {
        StartupHooks::Instance().moveToBackground = [&window] { window.Minimize(); };
    }
    ~MinimiseOnBackground() { StartupHooks::Instance().moveToBackground = nullptr; }
    MinimiseOnBackground(const MinimiseOnBackground&) = delete;
    MinimiseOnBackground& operator=(const MinimiseOnBackground&) = delete;
};

} // namespace

int RunWindowed(const Options& options, std::ostream& errors) {
    // First, so a stop that comes once the session exists ends the loop and the session saves.
    const StopSignals stop;
    engine::sdl::SdlWindow window("castle-cards", DesignWidth, DesignHeight);
    if (!window.IsOpen()) {
        errors << "castle-cards: cannot open a window (" << window.Error() << "); try --headless\n";
        return 1;
    }
    const std::unique_ptr<GameSession> session = GameSession::Open(options, errors);
    if (session == nullptr) {
        return 1;
    }
    engine::World& world = session->GetWorld();
    world.MainCamera().SetScreenSize(DesignWidth, DesignHeight);
    const MinimiseOnBackground background(window);

    const engine::Clock& clock = engine::GetClock();
    double last = clock.MonotonicSeconds();
    while (!stop.Requested() && FeedEvents(window.PollEvents(), world)) {
        const double now = clock.MonotonicSeconds();
        world.Step(static_cast<float>(std::min(now - last, LongestFrameSeconds)));
        last = now;
        window.Clear(0.08f, 0.09f, 0.12f);
        window.Present();
        // Pace to the target frame rate; vertical sync may already have waited.
        const double frameEnd = last + 1.0 / world.TargetFrameRate();
        const double left = frameEnd - clock.MonotonicSeconds();
        if (left > 0) {
            std::this_thread::sleep_for(std::chrono::duration<double>(left));
        }
    }
    return 0;
}

} // namespace app
