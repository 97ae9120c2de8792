#pragma once

#include "app/options.h"
#include "app/script/script.h"

#include <cstdint>
#include <iosfwd>
#include <optional>

namespace engine {
class World;
namespace sdl {
class SdlFont;
}
} // namespace engine

namespace app {

class FramePacer;
class FrameStats;
class StopSignals;

// The fixed frame time of headless runs: exact in binary, so runs repeat bit for bit.
inline constexpr float HeadlessFrameSeconds = 1.0f / 64.0f;
// The screen a headless run lays out and takes screenshots at, unless --size gives another.
inline constexpr ScreenSize HeadlessScreenSize{720, 1280};

// The frames a headless run steps: --frames as given, --seconds rounded up to whole frames,
// neither: no limit (until SIGINT or SIGTERM).
std::optional<std::int64_t> HeadlessFrameLimit(const Options& options);

// Steps the game world with no window. Makes the data folder when it is missing; when it cannot,
// reports why on errors and answers 1. Answers 0 after the last frame or a stop signal. With a
// script: 0 when every step held, 1 at the first that did not (reported on errors), 2 when the
// script cannot be read. With --frame-stats the frame-time report goes to output at the end.
int RunHeadless(const Options& options, std::ostream& output, std::ostream& errors);

// Steps the world until the script ends or a stop is requested, taking screenshots offscreen with
// the font: 0 when every step held (or stopped), 1 at the first that did not (reported on errors).
// Each frame is timed into the stats when there are any, and kept to real time by the pacer when
// there is one.
int RunScript(Script script, engine::World& world, const engine::sdl::SdlFont& font, const StopSignals& stop,
              std::ostream& errors, FrameStats* stats = nullptr, FramePacer* pacer = nullptr);

} // namespace app
