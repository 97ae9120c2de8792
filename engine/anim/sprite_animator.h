#pragma once

#include "engine/behaviour.h"
#include "engine/pause_group.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::drawing {
class SpriteRenderer;
}

namespace engine::anim {

// One named state of a sprite animator: the frames it shows in turn and how fast.
struct AnimationState {
    std::string name;
    // Sprite names.
    std::vector<std::string> frames;
    float framesPerSecond = 12;
    // A state that does not loop holds its last frame, then returns to the first state.
    bool loop = true;
    // The state is entered while this bool parameter is true, and left when it turns false.
    std::string whileBool;
    // The state is entered when this trigger is set (the trigger is used up).
    std::string onTrigger;
    // A float parameter multiplying the state's speed; none: speed 1.
    std::string speedParameter;
};

// Plays the frames of named states on its object, driven by named parameters (bools, floats,
// triggers). It advances by the frame time in Update unless paused, and shows the frame on the
// object's sprite renderer; Step(0) applies the parameters' state changes without moving time.
// The rules never wait on it: it only shows.
class SpriteAnimator final : public Behaviour {
public:
    // The first state added is where the animator starts and returns to.
    void AddState(AnimationState state);
    bool HasStates() const { return !states_.empty(); }
    bool HasState(std::string_view name) const;

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    // Enters the state at once at this fraction of its length (0 to 1), restarting it when it
    // is already playing. An unknown state is logged and changes nothing.
    void Play(std::string_view state, float normalizedTime = 0);
    void Step(float seconds);
    void Pause() { paused_ = true; }
    void Resume() { paused_ = false; }
    bool Paused() const { return paused_; }
    // Stands still, besides its own pause, while the group is paused.
    void JoinPauseGroup(const PauseGroup& group) { groupPaused_ = group.Flag(); }

    // Empty before the first state is added.
    const std::string& CurrentStateName() const;
    // Seconds of scaled time into the current state.
    float StateTime() const { return stateTime_; }
    // The sprite on show; empty when the state has no frames.
    const std::string& CurrentFrame() const;

protected:
    void Update() override;

private:
    // The handful of parameters an animator has, set every frame: a list reads faster than a tree.
    template <class T> class Named {
    public:
        T Read(std::string_view name, T fallback) const {
            for (const auto& [key, value] : values_) {
                if (key == name) {
                    return value;
                }
            }
            return fallback;
        }
        void Set(std::string_view name, T value) {
            for (auto& [key, held] : values_) {
                if (key == name) {
                    held = value;
                    return;
                }
            }
            values_.emplace_back(std::string(name), value);
        }

    private:
        std::vector<std::pair<std::string, T>> values_;
    };

    int FindState(std::string_view name) const;
    void Enter(int state, float seconds);
    void ApplyParameters();
    float SpeedOf(const AnimationState& state) const;

    std::vector<AnimationState> states_;
    Named<bool> bools_;
    Named<float> floats_;
    Named<bool> triggers_;
    // Found at the first frame that shows one; components are never taken away.
    drawing::SpriteRenderer* renderer_ = nullptr;
    int current_ = -1;
    float stateTime_ = 0;
    bool paused_ = false;
    std::shared_ptr<const bool> groupPaused_;
};

} // namespace engine::anim
