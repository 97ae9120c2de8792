#pragma once

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/vector.h"

namespace battle {

// Puts the object at a world point, through its parent's offset (the battle's areas are only
// ever moved, never turned or scaled).
void PlaceAt(engine::GameObject& object, engine::Vector3 world);

// A routine that waits this many seconds of frame time.
engine::Routine WaitFor(double seconds);
// Moves the object in a straight line from one world point to another over the time, linearly,
// ending on the end point; it ends at once when the time is 0 or less, and when the object goes.
engine::Routine MoveAnimation(engine::Ref<engine::GameObject> object, engine::Vector3 from,
                              engine::Vector3 to, float seconds);

} // namespace battle
