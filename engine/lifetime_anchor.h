#pragma once

#include "engine/behaviour.h"

namespace engine {

// A behaviour that does nothing but live as long as its object, so timers and subscriptions can
// be bound to an object that has no behaviour of its own.
class LifetimeAnchor final : public Behaviour {};

} // namespace engine
