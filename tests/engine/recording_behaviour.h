#pragma once

#include "engine/behaviour.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine::testing {

// Writes "<label>.<Hook>" to a shared log for every hook it gets, and runs an optional action
// inside each, so a test can act at an exact point of the frame.
class RecordingBehaviour : public Behaviour {
public:
    RecordingBehaviour(std::vector<std::string>& log, std::string label)
        : log_(log), label_(std::move(label)) {}

    std::function<void()> onAwake;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onLateUpdate;
    std::function<void()> onDestroy;
    std::function<void()> onPause;

protected:
    void Awake() override { Record("Awake", onAwake); }
    void Start() override { Record("Start", onStart); }
    void Update() override { Record("Update", onUpdate); }
    void LateUpdate() override { Record("LateUpdate", onLateUpdate); }
    void OnDestroy() override { Record("OnDestroy", onDestroy); }
    void OnApplicationPause(bool paused) override { Record(paused ? "Pause" : "Resume", onPause); }

private:
    void Record(const char* hook, const std::function<void()>& action) {
        log_.push_back(label_ + "." + hook);
        if (action) {
            // A copy, so the action may clear itself.
            const auto run = action;
            run();
        }
    }

    std::vector<std::string>& log_;
    std::string label_;
};

} // namespace engine::testing
