#pragma once

#include "engine/game_object.h"
#include "engine/ref.h"

#include <cstdint>
#include <string>

namespace engine::physics {

// The other side of one overlap that began or ended. The object may be gone by the time an exit
// is heard (it was destroyed); its tag is kept as it was.
struct TriggerContact {
    Ref<GameObject> other;
    std::string otherTag;
    std::uint32_t otherColliderId = 0;
};

// A component that hears of the overlaps of the colliders on its own object.
class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    virtual void OnTriggerEnter(const TriggerContact& contact) = 0;
    virtual void OnTriggerExit(const TriggerContact& contact) = 0;
};

} // namespace engine::physics
