#pragma once

#include "engine/task.h"

#include <string>

namespace battle {

// Loads the sound master at the address, plays it once at its own volume and lets go of it.
// Nothing for an empty address or a failed load (logged).
engine::Task<> PlayOneShot(std::string address);

} // namespace battle
