#pragma once

#include "app/options.h"

#include <cstdint>
#include <iosfwd>
#include <optional>

namespace app {

// The fixed frame time of headless runs: exact in binary, so runs repeat bit for bit.
inline constexpr float HeadlessFrameSeconds = 1.0f / 64.0f;

// The frames a headless run steps: --frames as given, --seconds rounded up to whole frames,
// neither: no limit (until SIGINT or SIGTERM).
std::optional<std::int64_t> HeadlessFrameLimit(const Options& options);

// Steps the game world with no window. Makes the data folder when it is missing; when it cannot,
// reports why on errors and answers 1. Answers 0 after the last frame or a stop signal.
int RunHeadless(const Options& options, std::ostream& errors);

} // namespace app
