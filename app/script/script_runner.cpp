/*
 * Plays a parsed script through BeforeFrame, called once ahead of each frame. Begin resolves a
 * step and sets how many frames it spans; Act then feeds the input for one of those frames per
 * call, and steps that span none are done within the same call. The two share frame_, frames_,
 * from_ and to_, which describe only the latest step begun. A failure passes through Fail, which
 * writes the report and sets the status that stops this and later calls.
 */
#include "app/script/script_runner.h"

#include "app/script/object_path.h"
#include "engine/game_object.h"
#include "engine/world.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace app {
namespace {

using Kind = ScriptStep::Kind;

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Whole frames of a wait, rounded up; a hair over a whole number of frames is float noise.
std::int64_t FramesOf(double seconds, float frameSeconds) {
    // With frames of 0.02 s, a wait of 0.05 s is 2.5 frames and becomes 3, while a quotient of
    // 3.0000001 stays 3. A wait of 0 gives 0 frames.
    return static_cast<std::int64_t>(std::ceil(seconds / frameSeconds - 1e-6));
}

} // namespace

// The host and the report stream are kept by reference and must outlive the runner.
ScriptRunner::ScriptRunner(Script script, ScriptHost& host, float frameSeconds, std::ostream& report)
    : script_(std::move(script)), host_(host), frameSeconds_(frameSeconds), report_(report) {}

ScriptRunner::Status ScriptRunner::BeforeFrame() {
    while (status_ == Status::Running) {
        if (current_ != nullptr) {
            // Act runs before the count goes up, so it sees frame_ from 0. A step of 2 frames
            // returns here on two calls; the third call clears it and starts the next step.
            if (frame_ < frames_) {
                Act(*current_);
                ++frame_;
                return status_;
            }
            current_ = nullptr;
        }
        if (next_ == script_.steps.size()) {
            status_ = Status::Finished;
            break;
        }
        // The reference stays valid as current_ across calls because the step list is not changed
        // after construction.
        const ScriptStep& step = script_.steps[next_++];
        frame_ = 0;
        frames_ = 0;
        // After a failed Begin the status is no longer Running, so the loop ends without taking
        // another step.
        if (Begin(step) && frames_ > 0) {
            current_ = &step;
        }
    }
    return status_;
}

bool ScriptRunner::Begin(const ScriptStep& step) {
    switch (step.kind) {
    case Kind::WaitSeconds:
        frames_ = FramesOf(step.seconds, frameSeconds_);
        return true;
    case Kind::WaitFrames:
        frames_ = step.frames;
        return true;
    case Kind::TapObject: {
        const auto at = CentreOf(step);
        // CentreOf has already reported the reason, so a second Fail here would write it twice.
        if (!at) {
            return false;
        }
        // Equal ends make a tap a drag that goes nowhere: Act presses on frame 0 and releases at
        // the same spot on frame 1.
        from_ = to_ = *at;
        frames_ = 2;
        return true;
    }
    case Kind::TapPoint:
        from_ = to_ = host_.CanvasToScreen(step.from);
        frames_ = 2;
        return true;
    // Both ends are converted once, when the drag starts. Even a drag of 0 seconds gets 2 frames,
    // one to press and one to release, so Act's division by frames_ - 1 never meets zero.
    case Kind::Drag:
        from_ = host_.CanvasToScreen(step.from);
        to_ = host_.CanvasToScreen(step.to);
        // The press, then the moves, the last of which releases.
        frames_ = std::max<std::int64_t>(1, FramesOf(step.seconds, frameSeconds_)) + 1;
        return true;
    case Kind::PressKey:
    case Kind::TypeText:
        frames_ = 1;
        return true;
    case Kind::Screenshot:
        // The host returns a reason only on failure, so a value here means that no picture was
        // written.
        if (const auto error = host_.SaveScreenshot(step.argument)) {
            return Fail(step, *error);
        }
        return true;
    case Kind::LoadScene:
        if (!host_.GetWorld().LoadScene(step.argument)) {
            return Fail(step, "no scene is named \"" + step.argument + "\"");
        }
        // Act has no input for this kind; the frame simply passes before the next step begins.
        frames_ = 1;
        return true;
    case Kind::ExpectScene:
    case Kind::ExpectActive:
    case Kind::ExpectInactive:
    case Kind::ExpectText:
        if (const auto mismatch = Check(step)) {
            return Fail(step, *mismatch);
        }
        return true;
    }
    return true;
}

void ScriptRunner::Act(const ScriptStep& step) {
    engine::Input& input = host_.GetWorld().GetInput();
    switch (step.kind) {
    case Kind::TapObject:
    case Kind::TapPoint:
    case Kind::Drag: {
        if (frame_ == 0) {
            input.PressPointer(from_);
            break;
        }
        // With 5 frames, frames 1 to 4 get the shares 0.25, 0.5, 0.75 and 1. The last one releases
        // at to_ itself, which keeps rounding out of the end point.
        const float share = static_cast<float>(frame_) / static_cast<float>(frames_ - 1);
        const engine::Vector2 at = from_ + (to_ - from_) * share;
        if (frame_ + 1 == frames_) {
            input.ReleasePointer(to_);
        } else {
            input.MovePointer(at);
        }
        break;
    }
    case Kind::PressKey:
        input.PressKey(step.key);
        break;
    case Kind::TypeText:
        input.TypeText(step.argument);
        break;
    default:
        break;
    }
}

std::optional<engine::Vector2> ScriptRunner::CentreOf(const ScriptStep& step) {
    const engine::GameObject* object = FindByPath(host_.GetWorld(), step.argument);
    if (object == nullptr) {
        Fail(step, "no object at " + Quoted(step.argument));
        return std::nullopt;
    }
    if (!object->ActiveInHierarchy()) {
        Fail(step, Quoted(step.argument) + " is not active");
        return std::nullopt;
    }
    const auto area = host_.ScreenRectOf(*object);
    // An empty rectangle is refused because its centre would not lie on anything the tap could
    // hit.
    if (!area || area->width <= 0 || area->height <= 0) {
        Fail(step, Quoted(step.argument) + " has no area on screen to tap");
        return std::nullopt;
    }
    return engine::Vector2{area->x + area->width / 2, area->y + area->height / 2};
}

std::optional<std::string> ScriptRunner::Check(const ScriptStep& step) {
    if (step.kind == Kind::ExpectScene) {
        const std::string& scene = host_.GetWorld().ActiveSceneName();
        if (scene == step.argument) {
            return std::nullopt;
        }
        return "expected the scene " + Quoted(step.argument) + ", found " + Quoted(scene);
    }
    const engine::GameObject* object = FindByPath(host_.GetWorld(), step.argument);
    if (step.kind == Kind::ExpectText) {
        // A missing object and one without a text widget both leave this empty; they are told
        // apart only for the message.
        const auto shown = object != nullptr ? host_.TextOf(*object) : std::nullopt;
        if (shown && *shown == step.expected) {
            return std::nullopt;
        }
        const std::string found = object == nullptr ? "no object there"
                                  : !shown          ? "an object without text"
                                                    : Quoted(*shown);
        return "expected the text " + Quoted(step.expected) + ", found " + found;
    }
    const bool wanted = step.kind == Kind::ExpectActive;
    // A missing object fails both forms, so "expect inactive" needs an object that exists.
    if (object != nullptr && object->ActiveInHierarchy() == wanted) {
        return std::nullopt;
    }
    const std::string found = object == nullptr ? "no object there" : wanted ? "it inactive" : "it active";
    return std::string("expected ") + Quoted(step.argument) + (wanted ? " active" : " inactive") +
           ", found " + found;
}

// The answer is always false, so that Begin can report and return in one statement.
bool ScriptRunner::Fail(const ScriptStep& step, const std::string& what) {
    report_ << Describe(script_, step) << ": " << what << '\n';
    status_ = Status::Failed;
    return false;
}

} // namespace app
