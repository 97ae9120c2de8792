#pragma once

#include "app/script/script.h"
#include "app/script/script_host.h"

#include <cstdint>
#include <iosfwd>
#include <string>

namespace engine {
class GameObject;
}

namespace app {

// Plays a script against the game, frame by frame. Before each frame the runner does the steps
// that are due: a wait holds for its frames, a tap presses before one frame and releases before
// the next, a drag moves the held pointer over its frames, a key or a text arrives before one
// frame; screenshots and expectations take no frame and see the world as the last frame left it.
class ScriptRunner {
public:
    enum class Status { Running, Finished, Failed };

    // Waits in seconds become whole frames of frameSeconds, rounded up. Failures are written to
    // `report`.
    ScriptRunner(Script script, ScriptHost& host, float frameSeconds, std::ostream& report);

    // Call before every frame; the frame should run while the answer is Running.
    Status BeforeFrame();

private:
    // Starts the step and sets the frames it spans; false when it failed.
    bool Begin(const ScriptStep& step);
    // The step's input before its frame number frame_.
    void Act(const ScriptStep& step);
    // Where a tap on the step's object lands; nothing, with the failure reported, when it cannot.
    std::optional<engine::Vector2> CentreOf(const ScriptStep& step);
    // What differs from the expectation; nothing when it holds.
    std::optional<std::string> Check(const ScriptStep& step);
    bool Fail(const ScriptStep& step, const std::string& what);

    Script script_;
    ScriptHost& host_;
    float frameSeconds_;
    std::ostream& report_;
    std::size_t next_ = 0;
    // The step under way, the frames it spans and how many of them have had their input.
    const ScriptStep* current_ = nullptr;
    std::int64_t frame_ = 0;
    std::int64_t frames_ = 0;
    engine::Vector2 from_;
    engine::Vector2 to_;
    Status status_ = Status::Running;
};

} // namespace app
