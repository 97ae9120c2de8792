#pragma once

#include "engine/click_target.h"
#include "engine/ref.h"
#include "engine/vector.h"

#include <vector>

namespace engine {

class Input;

// Finds which click target the pointer pressed and released over. Of overlapping targets the
// one added last is in front; one that is not interactable still hides those behind it.
class ClickDispatcher {
public:
    void Add(ClickTarget& target) { targets_.push_back(&target); }
    // Before the world frees the objects being destroyed.
    void RemoveDestroying();
    void Dispatch(const Input& input);

private:
    ClickTarget* FrontMostAt(Vector2 screenPoint) const;

    std::vector<ClickTarget*> targets_;
    Ref<ClickTarget> pressed_;
};

} // namespace engine
