/*
 * Turns a pointer press and release into at most one handler call per Dispatch. The press stores
 * the front-most target in pressed_; the release looks up the front-most target again and clicks
 * only if it is the same one.
 */
#include "engine/click_dispatcher.h"

#include "engine/erase_sequences.h"
#include "engine/frame_failures.h"
#include "engine/game_object.h"
#include "engine/input.h"

#include <algorithm>

namespace engine {

void ClickDispatcher::RemoveDying(const std::vector<std::uint64_t>& components) {
    EraseSequences(targets_, components, [](const ClickTarget* target) { return target->Sequence(); });
}

void ClickDispatcher::Dispatch(const Input& input, FrameFailures& failures) {
    // The press is handled before the release, so both arriving in one frame can still make a
    // click.
    if (input.PointerDown()) {
        if (ClickTarget* previous = pressed_.Get()) {
            previous->pressed_ = false;
        }
        pressed_ = FrontMostAt(input.PointerPosition());
        if (ClickTarget* pressed = pressed_.Get()) {
            pressed->pressed_ = true;
        }
    }
    if (!input.PointerUp()) {
        return;
    }
    ClickTarget* pressed = pressed_.Get();
    // The press ends here whatever follows, so a release that clicks nothing leaves no target
    // marked as pressed.
    pressed_ = {};
    if (pressed != nullptr) {
        pressed->pressed_ = false;
    }
    if (pressed == nullptr || input.PointerDragged() || pressed != FrontMostAt(input.PointerPosition()) ||
        !pressed->interactable_ || !pressed->Enabled() || !pressed->onClick_) {
        return;
    }
    // A copy, so the handler may replace its own binding.
    const auto onClick = pressed->onClick_;
    failures.Contain("click handler", &pressed->GetGameObject(), onClick);
}

ClickTarget* ClickDispatcher::FrontMostAt(Vector2 screenPoint) const {
    if (uiHitTest_) {
        if (const std::optional<ClickTarget*> ui = uiHitTest_(screenPoint)) {
            // The UI's answer is final: a null or non-running owner yields no target instead of
            // falling through to those behind.
            return *ui != nullptr && (*ui)->GetGameObject().Runs() ? *ui : nullptr;
        }
    }
    // Add appends, so walking backwards meets the last added target first.
    for (auto target = targets_.rbegin(); target != targets_.rend(); ++target) {
        ClickTarget& candidate = **target;
        if (candidate.GetGameObject().Runs() && candidate.screenRect_.Contains(screenPoint)) {
            return &candidate;
        }
    }
    return nullptr;
}

} // namespace engine
