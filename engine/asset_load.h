#pragma once

#include "engine/assets.h"
#include "engine/task.h"

#include <string>

namespace engine {

// Starts a load and waits for it in a task: the handle comes back done (succeeded or failed) on a
// later frame. The caller owns the handle and releases it.
Task<AssetHandle> LoadAssetAsync(std::string address);

} // namespace engine
