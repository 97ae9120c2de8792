#pragma once

#include <functional>
#include <vector>

namespace engine {

// Runs every action in order, even when some throw: the first error is rethrown once all have run,
// so one failing action never costs those queued behind it.
void RunAll(const std::vector<std::function<void()>>& actions);

} // namespace engine
