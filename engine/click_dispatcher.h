#pragma once

#include "engine/click_target.h"
#include "engine/ref.h"
#include "engine/vector.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

class FrameFailures;
class Input;

// Finds which click target the pointer pressed and released over. The UI answers first (its
// raycast's front-most element, which may cover every target behind it); elsewhere, of
// overlapping targets the one added last is in front. One that is not interactable still hides
// those behind it.
class ClickDispatcher {
public:
    // Nothing when no UI element is under the point; else the target that owns the front-most
    // one, or null.
    using UiHitTest = std::function<std::optional<ClickTarget*>(Vector2)>;

    ClickDispatcher() = default;
    explicit ClickDispatcher(UiHitTest uiHitTest) : uiHitTest_(std::move(uiHitTest)) {}

    void Add(ClickTarget& target) { targets_.push_back(&target); }
    // Before the world frees the objects being destroyed: their components' sequences, sorted.
    void RemoveDying(const std::vector<std::uint64_t>& components);
    // A handler that throws is reported to failures.
    void Dispatch(const Input& input, FrameFailures& failures);

private:
    ClickTarget* FrontMostAt(Vector2 screenPoint) const;

    UiHitTest uiHitTest_;
    std::vector<ClickTarget*> targets_;
    Ref<ClickTarget> pressed_;
};

} // namespace engine
