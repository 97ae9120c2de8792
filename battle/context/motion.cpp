/*
 * Places objects by world point and runs timed waits and moves as routines that resume frame by
 * frame.
 */
#include "battle/context/motion.h"

#include "engine/world.h"

#include <algorithm>

namespace battle {

void PlaceAt(engine::GameObject& object, engine::Vector3 world) {
    const engine::Vector3 now = object.WorldPosition();
    object.GetTransform().localPosition = object.GetTransform().localPosition + (world - now);
}

engine::Routine WaitFor(double seconds) {
    co_await engine::WaitSeconds{seconds};
}

engine::Routine MoveAnimation(engine::Ref<engine::GameObject> object, engine::Vector3 from,
                              engine::Vector3 to, float seconds) {
    if (!object) {
        co_return;
    }
    // The negated test also catches a NaN duration, which would otherwise never count as 0 or
    // less.
    if (!(seconds > 0)) {
        PlaceAt(*object, to);
        co_return;
    }
    PlaceAt(*object, from);
    float t = 0;
    while (t < 1) {
        co_await engine::NextFrame{};
        // The object may have been destroyed during the wait, so it is tested again before use.
        if (!object) {
            co_return;
        }
        t += object->GetWorld().DeltaTime() / seconds;
        // With 1 second and frames of 0.4, t runs 0.4, 0.8, 1.2; the cap makes the last step land
        // on the end point.
        PlaceAt(*object, from + (to - from) * std::min(t, 1.0f));
    }
}

} // namespace battle
