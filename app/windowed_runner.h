#pragma once

#include "app/options.h"

#include <iosfwd>

namespace app {

// The window's size at the start, unless --size gives another: portrait, and small enough for
// common desktop screens.
inline constexpr ScreenSize StartWindowSize{450, 800};

// Runs the game in a window until it is closed (or its script ends: 0 when every step held, 1 at
// the first that did not, 2 when the script cannot be read). Answers 1 when no window can be
// opened.
int RunWindowed(const Options& options, std::ostream& output, std::ostream& errors);

} // namespace app
