#pragma once

#include "engine/lifetime.h"

#include <exception>
#include <functional>

namespace engine {

// Hears of one member of a batch (a routine, a timer) that threw, with the member's owner; it must
// not throw. A scheduler given none rethrows the batch's first failure instead.
using FailureReport = std::function<void(const LifetimeView& owner, std::exception_ptr error)>;

} // namespace engine
