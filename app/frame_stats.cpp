/*
 * Times world steps and condenses them into a short report. Each step's time passes through
 * Record, which updates the buckets, the worst frame and the newest scene change together;
 * Percentile and Report only read that state. StepFrame lets a loop run the same way with or
 * without statistics.
 */
#include "app/frame_stats.h"

#include "engine/clock.h"
#include "engine/world.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <ostream>

namespace app {
namespace {

// Bucket i holds the frames from Smallest * Ratio^i seconds up to the next bucket's start.
constexpr double Smallest = 1e-6;
constexpr double Ratio = 1.01;

std::size_t BucketOf(double seconds, std::size_t count) {
    // Zero has no finite logarithm and shorter times give a negative one, neither of which can be
    // cast to an unsigned index.
    if (seconds <= Smallest) {
        return 0;
    }
    // For 0.016 s this is ln(16000) / ln(1.01), about 972.9, so the frame goes into bucket 972.
    // Times beyond the table share the last bucket.
    const double index = std::log(seconds / Smallest) / std::log(Ratio);
    return std::min(static_cast<std::size_t>(index), count - 1);
}

void Milliseconds(std::ostream& out, double seconds) {
    out << std::fixed << std::setprecision(2) << seconds * 1e3 << " ms";
}

} // namespace

FrameStats::FrameStats(const engine::Clock& clock) : clock_(clock) {}

void FrameStats::Step(engine::World& world, float frameSeconds) {
    const double began = clock_.MonotonicSeconds();
    world.Step(frameSeconds);
    // The scene is asked for after the step, so a frame that changes scenes counts for the new
    // one.
    Record(clock_.MonotonicSeconds() - began, world.ActiveSceneName());
}

void FrameStats::Record(double seconds, const std::string& scene) {
    ++frames_;
    ++buckets_[BucketOf(seconds, BucketCount)];
    const Frame frame{seconds, frames_, scene};
    // The worst time starts at -1, so even a first frame of 0 s replaces it. On a tie the earlier
    // frame stays.
    if (seconds > worst_.seconds) {
        worst_ = frame;
    }
    // The remembered name starts empty, so the run's first named scene opens a change too.
    if (scene != lastScene_) {
        lastScene_ = scene;
        changes_.push_back({frame, SceneChangeFrames});
        return;
    }
    // Only the newest change collects frames: another change within its four frames ends the
    // earlier one's count.
    if (!changes_.empty() && changes_.back().framesLeft > 0) {
        SceneChange& change = changes_.back();
        --change.framesLeft;
        if (seconds > change.slowest.seconds) {
            change.slowest = frame;
        }
    }
}

double FrameStats::Percentile(double share) const {
    if (frames_ == 0) {
        return 0;
    }
    // The rank of the frame looked for, rounded up: half of 5 frames gives 2.5, so the third
    // fastest.
    const auto wanted = static_cast<std::int64_t>(std::ceil(share * static_cast<double>(frames_)));
    std::int64_t seen = 0;
    for (std::size_t i = 0; i < BucketCount; ++i) {
        seen += buckets_[i];
        // A share of 0 still looks for the first frame; otherwise an empty first bucket would
        // satisfy it.
        if (seen >= std::max<std::int64_t>(wanted, 1)) {
            // The bucket's end, but never past the worst frame itself.
            return std::min(Smallest * std::pow(Ratio, static_cast<double>(i + 1)), worst_.seconds);
        }
    }
    return worst_.seconds;
}

void FrameStats::Report(std::ostream& out) const {
    out << "frames: " << frames_;
    if (frames_ > 0) {
        out << ", p50 ";
        Milliseconds(out, Percentile(0.5));
        out << ", p99 ";
        Milliseconds(out, Percentile(0.99));
        out << ", worst ";
        Milliseconds(out, worst_.seconds);
        out << " (frame " << worst_.number << ", " << worst_.scene << ")";
    }
    out << '\n';
    for (const SceneChange& change : changes_) {
        // Every frame kept for a change ended in the same scene, so the slowest one also names the
        // change.
        out << "scene change to " << change.slowest.scene << ": slowest frame ";
        Milliseconds(out, change.slowest.seconds);
        out << " (frame " << change.slowest.number << ")\n";
    }
}

void StepFrame(engine::World& world, float frameSeconds, FrameStats* stats) {
    if (stats != nullptr) {
        stats->Step(world, frameSeconds);
    } else {
        world.Step(frameSeconds);
    }
}

} // namespace app
