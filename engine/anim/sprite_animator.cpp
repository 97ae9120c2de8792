/*
 * Keeps a current state and the time spent in it, and works out the sprite to show from those two
 * on demand. Each Step first lets triggers and bools switch the state, then adds scaled time, then
 * sends a finished one-shot back to state 0. Update drives Step with the world's frame time and
 * copies the resulting frame to the renderer.
 */
#include "engine/anim/sprite_animator.h"

#include "engine/drawing/sprite_renderer.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/world.h"

#include <algorithm>
#include <cmath>

namespace engine::anim {

namespace {

// The getters return references, so their empty answer has to outlive the call.
const std::string NoName;

// Six frames at 12 per second last 0.5 seconds. A rate of zero or less gives 0, which Step takes
// as a state without an end.
float LengthOf(const AnimationState& state) {
    return state.framesPerSecond > 0 ? static_cast<float>(state.frames.size()) / state.framesPerSecond : 0;
}

} // namespace

void SpriteAnimator::AddState(AnimationState state) {
    states_.push_back(std::move(state));
    // From here on current_ is a valid index, so Step needs to check only that there are states.
    if (current_ < 0) {
        Enter(0, 0);
    }
}

bool SpriteAnimator::HasState(std::string_view name) const {
    return FindState(name) >= 0;
}

int SpriteAnimator::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void SpriteAnimator::SetBool(const std::string& name, bool value) {
    bools_.Set(name, value);
}
bool SpriteAnimator::GetBool(const std::string& name) const {
    return bools_.Read(name, false);
}
void SpriteAnimator::SetFloat(const std::string& name, float value) {
    floats_.Set(name, value);
}
float SpriteAnimator::GetFloat(const std::string& name) const {
    return floats_.Read(name, 0.0f);
}
void SpriteAnimator::SetTrigger(const std::string& name) {
    triggers_.Set(name, true);
}
void SpriteAnimator::ResetTrigger(const std::string& name) {
    triggers_.Set(name, false);
}

void SpriteAnimator::Play(std::string_view state, float normalizedTime) {
    const int found = FindState(state);
    if (found < 0) {
        LogError("SpriteAnimator: no state named \"" + std::string(state) + "\"");
        return;
    }
    Enter(found, std::clamp(normalizedTime, 0.0f, 1.0f) * LengthOf(states_[static_cast<std::size_t>(found)]));
}

void SpriteAnimator::Enter(int state, float seconds) {
    current_ = state;
    stateTime_ = seconds;
}

float SpriteAnimator::SpeedOf(const AnimationState& state) const {
    if (state.speedParameter.empty()) {
        return 1;
    }
    // A speed parameter never set plays at speed 1.
    const float speed = floats_.Read(state.speedParameter, 1.0f);
    // A value that is not finite counts as 1, and a negative one as 0, which holds the frame.
    return std::isfinite(speed) ? std::max(speed, 0.0f) : 1.0f;
}

void SpriteAnimator::ApplyParameters() {
    // The first state added whose trigger is set wins, even over a held bool, and restarts if it
    // is already playing. Other set triggers wait for later steps.
    for (std::size_t i = 0; i < states_.size(); ++i) {
        const AnimationState& state = states_[i];
        if (!state.onTrigger.empty() && triggers_.Read(state.onTrigger, false)) {
            triggers_.Set(state.onTrigger, false);
            Enter(static_cast<int>(i), 0);
            return;
        }
    }
    if (const std::string& held = states_[static_cast<std::size_t>(current_)].whileBool;
        !held.empty() && !GetBool(held)) {
        Enter(0, 0);
    }
    // Reads current_ again, since the lines above may have changed it. A state whose bool still
    // holds keeps the others out.
    if (!states_[static_cast<std::size_t>(current_)].whileBool.empty()) {
        return;
    }
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (!states_[i].whileBool.empty() && GetBool(states_[i].whileBool)) {
            Enter(static_cast<int>(i), 0);
            return;
        }
    }
}

void SpriteAnimator::Step(float seconds) {
    if (states_.empty()) {
        return;
    }
    ApplyParameters();
    const AnimationState& state = states_[static_cast<std::size_t>(current_)];
    stateTime_ += std::max(seconds, 0.0f) * SpeedOf(state);
    const float length = LengthOf(state);
    // State 0 is left out, so when it does not loop it rests on its last frame.
    if (!state.loop && length > 0 && stateTime_ > length && current_ != 0) {
        Enter(0, 0);
    }
}

void SpriteAnimator::Update() {
    if (paused_ || (groupPaused_ != nullptr && *groupPaused_)) {
        return;
    }
    Step(GetWorld().DeltaTime());
    if (renderer_ == nullptr) {
        renderer_ = GetGameObject().GetComponent<drawing::SpriteRenderer>();
    }
    // A state without frames leaves the previous sprite showing.
    if (renderer_ != nullptr && !CurrentFrame().empty()) {
        renderer_->sprite = CurrentFrame();
    }
}

const std::string& SpriteAnimator::CurrentStateName() const {
    return current_ >= 0 ? states_[static_cast<std::size_t>(current_)].name : NoName;
}

const std::string& SpriteAnimator::CurrentFrame() const {
    if (current_ < 0) {
        return NoName;
    }
    const AnimationState& state = states_[static_cast<std::size_t>(current_)];
    if (state.frames.empty()) {
        return NoName;
    }
    // With six frames at 12 per second, 0.6 seconds gives index 7: a looping state shows frame 1,
    // a one-shot holds frame 5.
    const auto index = static_cast<std::size_t>(std::max(0.0f, stateTime_ * state.framesPerSecond));
    const std::size_t count = state.frames.size();
    return state.frames[state.loop ? index % count : std::min(index, count - 1)];
}

} // namespace engine::anim
