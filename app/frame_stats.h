#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace engine {
class Clock;
class World;
} // namespace engine

namespace app {

// Times every frame of a run on the monotonic clock and tells at its end the median and 99th
// percentile frame, the worst frame with its scene, and the slowest frame of each scene change:
// enough to see a hitch without a profiler. Bounded for runs of any length: the percentiles come
// from buckets 1 % wide, the worst frames are kept exactly.
class FrameStats {
public:
    // A scene change is the frame that loads the scene and this many after it, which start the
    // scene's behaviours and its music.
    static constexpr int SceneChangeFrames = 4;

    explicit FrameStats(const engine::Clock& clock);

    // Steps the world one frame and times it.
    void Step(engine::World& world, float frameSeconds);
    // Counts one frame of this many seconds that ended in the scene; Step calls it.
    void Record(double seconds, const std::string& scene);
    void Report(std::ostream& out) const;

    std::int64_t Frames() const { return frames_; }
    // The frame time at or below which this share (0 to 1) of the frames fall, to 1 %.
    double Percentile(double share) const;

private:
    struct Frame {
        double seconds = -1;
        std::int64_t number = 0;
        std::string scene;
    };
    struct SceneChange {
        Frame slowest;
        int framesLeft = 0;
    };

    static constexpr std::size_t BucketCount = 2400;

    const engine::Clock& clock_;
    std::array<std::uint32_t, BucketCount> buckets_{};
    std::int64_t frames_ = 0;
    Frame worst_;
    std::string lastScene_;
    std::vector<SceneChange> changes_;
};

// Steps the world one frame, timed into the stats when there are any.
void StepFrame(engine::World& world, float frameSeconds, FrameStats* stats);

} // namespace app
