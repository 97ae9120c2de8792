#pragma once

#include "engine/main_thread_dispatcher.h"
#include "engine/world.h"

namespace support {

// A world stepped at a fixed 1/64 s a frame, the headless runner's frame time. It fails hard unless
// told otherwise, so a hook that throws fails the test instead of a log line nobody reads.
class FramePump {
public:
    static constexpr float FrameSeconds = 1.0f / 64.0f;
    using FailureMode = engine::FrameFailures::Mode;

    // Posts left behind by one test must not reach another's world.
    explicit FramePump(FailureMode failures = FailureMode::FailHard) {
        engine::MainThreadDispatcher::Instance().Clear();
        world_.Failures().SetMode(failures);
    }
    ~FramePump() { engine::MainThreadDispatcher::Instance().Clear(); }
    FramePump(const FramePump&) = delete;
    FramePump& operator=(const FramePump&) = delete;

    engine::World& GetWorld() { return world_; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world_.Step(FrameSeconds);
        }
    }

private:
    engine::World world_;
};

} // namespace support
