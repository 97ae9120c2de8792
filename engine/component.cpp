#include "engine/component.h"

#include "engine/game_object.h"

namespace engine {

World& Component::GetWorld() const {
    return owner_->GetWorld();
}

} // namespace engine
