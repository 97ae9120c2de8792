#pragma once

#include "app/options.h"

#include <iosfwd>

namespace app {

// The design resolution the game is laid out in; the window scales it to its own size.
inline constexpr int DesignWidth = 720;
inline constexpr int DesignHeight = 1280;

// Runs the game in a window until it is closed. Answers 1 when no window can be opened.
int RunWindowed(const Options& options, std::ostream& errors);

} // namespace app
